#!/usr/bin/env bash
# Runs the engine's method name check over one probe header. The lines of the probe that end in
# "// refused" are the offences it must name, each as file:line, and no other; a probe without
# such a line must pass.
# Usage: probe.sh CHECKER PROBE
set -uo pipefail
checker="$1" probe="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$checker" "$probe" 2>"$work/err"
status=$?
grep -n '// refused$' "$probe" | cut -d: -f1 | sort -n >"$work/expected"
grep -o "^$probe:[0-9]*:" "$work/err" | cut -d: -f2 | sort -n >"$work/reported"
cat "$work/err"
if ! diff "$work/expected" "$work/reported" >"$work/diff"; then
  echo "$(basename "$probe"): the lines named differ from the lines marked (< marked, > named):"
  cat "$work/diff"
  exit 1
fi
want=0
[[ -s "$work/expected" ]] && want=1
echo "$(basename "$probe"): exit status $status, expected $want"
[[ $status -eq $want ]]

#!/usr/bin/env bash
# Preprocesses one probe file as an engine source is built (the engine's include root only,
# with a dependency file) and runs the engine's include check over it.
# Usage: probe.sh CXX ENGINE_INCLUDE_ROOT SOURCE_ROOT CHECKER PROBE accepted|refused
set -uo pipefail
cxx="$1" include_root="$2" source_root="$3" checker="$4" probe="$5" expected="$6"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
outcome=accepted
if ! "$cxx" -std=c++20 -E -I "$include_root" -MD -MF "$work/probe.d" "$probe" -o /dev/null 2>"$work/err"; then
  outcome=refused
  echo "the compiler refused $(basename "$probe"):"; head -3 "$work/err"
elif ! python3 "$checker" --source-root "$source_root" --engine platform "$work/probe.d" 2>"$work/err"; then
  outcome=refused
  echo "the include check refused $(basename "$probe"):"; cat "$work/err"
fi
echo "$(basename "$probe"): $outcome, expected $expected"
[[ "$outcome" == "$expected" ]]

#!/usr/bin/env bash
# Checks that every C++ file of src/, tests/, bench/ and tools/ is formatted as .clang-format
# says; with "fix" it formats them in place. The style is pinned to clang-format 14 (Debian 12's),
# since other versions lay some constructs out differently.
set -euo pipefail
cd "$(dirname "$0")/.."
version="$(clang-format --version 2>/dev/null || true)"
if [[ "$version" != *"version 14."* ]]; then
  echo "check_format: needs clang-format 14 (Debian 12's clang-format package), found: ${version:-none}" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
if [[ "${1:-}" == fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/check_format.$$; then
  grep -E "^[^ ].*: error:" /tmp/check_format.$$ | cut -d: -f1 | sort -u | sed 's/^/check_format: not formatted: /' >&2
  rm -f /tmp/check_format.$$
  echo "check_format: run 'bash tools/check_format.sh fix'" >&2
  exit 1
fi
rm -f /tmp/check_format.$$
echo "check_format: ${#files[@]} files formatted as .clang-format says"

#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
#
# In CI (CI=true), or with BRINDLE_CHECKS=1, warnings are errors, and a second build with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/, no benchmarks) runs
# every test again, the replays of tests/replays/ among them; any report fails the run.
# There too, or with BRINDLE_WEB=1, the browser build is made (tools/web.sh) and played in
# headless Chromium by the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
checks=false
[[ "${CI:-}" == true || "${BRINDLE_CHECKS:-}" == 1 ]] && checks=true
jobs="$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

if $checks; then export BRINDLE_WERROR=ON; fi
bash tools/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

if $checks; then
  # One format for every C++ file (clang-format 14, installed by tools/setup.sh).
  bash tools/check_format.sh
  # The Debian package: lintian without errors, and the files it holds.
  bash tools/package.sh
  # Warnings are already errors in the plain build; with the sanitizers GCC 12 adds false
  # "may be used uninitialized" warnings inside the standard library's <regex>.
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLE_SANITIZE=ON -DBRINDLE_BENCH=OFF \
    -DBRINDLE_WERROR=OFF >/dev/null
  cmake --build build-sanitize -j "$jobs"
  # Every report (a bad access, undefined behaviour, a leak) ends the test that made it.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 600
  # Both builds must play every level replay to the same world, bit for bit.
  bash tools/replay_dumps.sh build/brindle build/replay-dumps
  bash tools/replay_dumps.sh build-sanitize/brindle build-sanitize/replay-dumps
  diff -r build/replay-dumps build-sanitize/replay-dumps
  echo "replay dumps: $(ls build/replay-dumps | wc -l) levels, the same world in the plain and the sanitizer build"
fi

if $checks || [[ "${BRINDLE_WEB:-}" == 1 ]]; then
  web_started=$SECONDS
  bash tools/web.sh
  cmake -S . -B build -DBRINDLE_WEB_TESTS=ON >/dev/null
  ctest --test-dir build --output-on-failure -R '^Browser\.'
  # Off again, so a later plain run does not test a browser build older than the sources.
  cmake -S . -B build -DBRINDLE_WEB_TESTS=OFF >/dev/null
  echo "test.sh: the browser build and its tests took $((SECONDS - web_started)) s"
fi

#!/usr/bin/env bash
# Builds the record-reader fuzz target with clang into build-fuzz/ and runs it, seeded
# with the record files of the tests (tests/fixtures/nrbf/*.dat). Usage: tools/fuzz/run.sh [SECONDS] [extra libFuzzer flags]
# New inputs go to build-fuzz/corpus, crashes to build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-600}"
shift || true
bash tools/fuzz/setup.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBRINDLE_FUZZ=ON -DBRINDLE_TESTS=OFF -DBRINDLE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_nrbf_reader -j "$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/artifacts build-fuzz/seeds
cp tests/fixtures/nrbf/*.dat build-fuzz/seeds/
exec build-fuzz/fuzz_nrbf_reader build-fuzz/corpus build-fuzz/seeds \
  -dict=tools/fuzz/nrbf.dict -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ "$@"

#!/usr/bin/env bash
# Configures and builds into build/ (shared by the run and the test commands).
# BRINDLE_WERROR=ON makes every compiler warning an error (tools/test.sh does so in CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLE_WERROR="${BRINDLE_WERROR:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"

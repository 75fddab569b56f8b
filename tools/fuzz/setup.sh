#!/usr/bin/env bash
# Installs what the fuzz targets need beyond the normal build: clang and its runtime
# libraries (libFuzzer, the sanitizers). The normal build never needs them.
set -euo pipefail
exec bash "$(dirname "$0")/../setup.sh" clang libclang-rt-14-dev

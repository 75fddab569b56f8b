#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/brindle "$@"

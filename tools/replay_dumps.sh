#!/usr/bin/env bash
# Plays every level replay of tests/replays/ with one build of the game and writes each final
# world as OUTDIR/Level_N.json. tools/test.sh runs it for the plain and the sanitizer build and
# compares the two folders: the same replay must end in the same world, bit for bit, whatever
# the build.
# Usage: tools/replay_dumps.sh BRINDLE_BINARY OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -eq 2 ]] || { echo "usage: tools/replay_dumps.sh BRINDLE_BINARY OUTDIR" >&2; exit 2; }
binary="$1" out="$2"
rm -rf "$out"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
play() {
  local replay="$1" binary="$2" out="$3" scene data
  scene="$(basename "$replay" .replay)"
  data="$(mktemp -d)"
  if ! "$binary" --headless --data-dir "$data" --scene "$scene" --replay "$replay" --dump "$out/$scene.json" \
    >/dev/null 2>"$data/err"; then
    echo "replay_dumps: $scene failed:" >&2
    tail -5 "$data/err" >&2
    rm -rf "$data"
    return 1
  fi
  rm -rf "$data"
}
export -f play
ls tests/replays/Level_*.replay | xargs -P "$(nproc)" -I{} bash -c 'play "$@"' _ {} "$binary" "$out"

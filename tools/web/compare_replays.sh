#!/usr/bin/env bash
# Plays every level's replay headless on the desktop build (build/brindle) and on the same
# game built by Emscripten for Node.js (tools/web.sh makes it), and compares what each leaves:
# the final state of the scene (--dump), the save file and the log lines. Prints the levels
# that differ and how; exits 1 when any does.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
node_game="$root/build-web-libs/game/brindle_node.js"
[ -x build/brindle ] && [ -f "$node_game" ] || { echo "compare_replays.sh: build both first (tools/build.sh, tools/web.sh)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
differing=0
for replay in tests/replays/*.replay; do
  level="$(basename "$replay" .replay)"
  mkdir -p "$work/$level/desktop" "$work/$level/web"
  build/brindle --headless --scene "$level" --replay "$replay" --data-dir "$work/$level/desktop" \
    --dump "$work/$level/desktop.json" 2>"$work/$level/desktop.log" >/dev/null
  (cd "$(dirname "$node_game")" && node --no-experimental-fetch "$node_game" --headless --scene "$level" \
    --replay "/host$root/$replay" --data-dir "/host$work/$level/web" --dump "/host$work/$level/web.json" \
    2>"$work/$level/web.log" >/dev/null)
  what=()
  cmp -s "$work/$level/desktop.json" "$work/$level/web.json" || what+=("final state")
  cmp -s "$work/$level/desktop/GameSav120.dat" "$work/$level/web/GameSav120.dat" || what+=("save file")
  # The data folder's own name is logged, and differs by the /host prefix.
  cmp -s <(sed "s|$work/$level/desktop|DATA|g" "$work/$level/desktop.log") \
    <(sed "s|/host$work/$level/web|DATA|g" "$work/$level/web.log") || what+=("log lines")
  if [ ${#what[@]} -gt 0 ]; then
    differing=$((differing + 1))
    echo "$level: ${what[*]} differ"
    diff <(tr ',' '\n' <"$work/$level/desktop.json") <(tr ',' '\n' <"$work/$level/web.json") | head -8 || true
  fi
done
echo "compare_replays.sh: $differing of $(ls tests/replays/*.replay | wc -l) replays differ"
[ "$differing" -eq 0 ]

#!/usr/bin/env bash
# A newcomer at a computer, with the mouse alone: in a real window under Xvfb and a fresh
# data folder, Start, the first level's button, the intro's button, then one shot (pointer
# up and to the right of the creature, left button held 0.7 s). Passes when the save file
# holds Level_1 won with three leaves. Pictures of each step go to the folder given
# (default: a temporary one, printed at the end). Needs xvfb, xdotool and imagemagick
# (tools/setup.sh installs them). Usage: tools/play_level_1_with_mouse.sh [BUILD_DIR] [PICTURES_DIR]
set -euo pipefail
build="${1:-build}"
pictures="${2:-$(mktemp -d)}"
game="$(cd "$build" && pwd)/brindle"
data="$(mktemp -d)"
mkdir -p "$pictures"
export game data pictures
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" > "$data/run.log" 2>&1 &
  pid=$!
  click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }
  sleep 3; import -window root "$pictures/1_start.png"
  click 640 340; sleep 2.5; import -window root "$pictures/2_level_select.png"
  click 370 255; sleep 2.5; import -window root "$pictures/3_intro.png"
  click 1200 80; sleep 4; import -window root "$pictures/4_level_1.png"
  xdotool mousemove 408 382; sleep 0.5
  xdotool mousedown 1; sleep 0.7; xdotool mouseup 1
  sleep 9; import -window root "$pictures/5_won.png"
  kill "$pid"; wait "$pid" || true'
leaves="$("$game" save show "$data/GameSav120.dat" | awk "/^starsLevel/ {getline; print \$2}")"
rm -rf "$data"
echo "pictures in $pictures"
if [ "$leaves" = "3" ]; then echo "Level_1 won with the mouse alone, 3 leaves"; else echo "Level_1 not won (leaves: ${leaves:-none})" >&2; exit 1; fi

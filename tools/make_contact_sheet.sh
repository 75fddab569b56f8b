#!/usr/bin/env bash
# Lays the sixty levels' first frames (docs/levels/Level_N.png, written with docs/levels.md by
# tools/solve_levels/write_levels_doc.py) side by side in docs/levels/contact_sheet.png, ten a
# row in level order, each named under its picture: one look shows whether two levels repeat.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v montage >/dev/null || bash tools/setup.sh imagemagick
pictures=()
for n in $(seq 1 60); do
  [[ -f "docs/levels/Level_$n.png" ]] || { echo "make_contact_sheet: no docs/levels/Level_$n.png" >&2; exit 1; }
  pictures+=("docs/levels/Level_$n.png")
done
montage -label '%t' -font Liberation-Sans -pointsize 14 -tile 10x -geometry 256x144+6+4 -background '#fff6e6' \
  "${pictures[@]}" docs/levels/contact_sheet.png
echo "wrote docs/levels/contact_sheet.png"

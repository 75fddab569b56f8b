#!/usr/bin/env bash
# Draws the desktop icon in the hicolor sizes from assets/sprites/notification_icon_large.svg into
# packaging/icons/. The PNGs are committed; run this again when the picture changes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || bash tools/setup.sh librsvg2-bin
source=assets/sprites/notification_icon_large.svg
icons=packaging/icons/hicolor
rm -rf packaging/icons
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$source" -o "$icons/${size}x${size}/apps/com.brindlestudio.brindle.png"
done
mkdir -p "$icons/scalable/apps"
cp "$source" "$icons/scalable/apps/com.brindlestudio.brindle.svg"

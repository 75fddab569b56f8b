#!/usr/bin/env bash
# The menu entry and the software-centre listing pass the desktops' own validators.
# Usage: validate_desktop_files.sh PACKAGING_DIR
set -euo pipefail
dir="$1" app=com.brindlestudio.brindle
desktop-file-validate "$dir/$app.desktop"
appstreamcli validate --no-net "$dir/$app.metainfo.xml"
# The listing launches the menu entry it names, and both name the same icon.
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$dir/$app.metainfo.xml"
grep -qx "Icon=$app" "$dir/$app.desktop"
for size in 16 22 24 32 48 64 128 256 512; do
  picture="$dir/icons/hicolor/${size}x${size}/apps/$app.png"
  [[ "$(file -b "$picture")" == "PNG image data, $size x $size,"* ]] || { echo "bad icon: $picture" >&2; exit 1; }
done
echo "menu entry, listing and icons are valid"

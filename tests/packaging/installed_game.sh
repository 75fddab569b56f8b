#!/usr/bin/env bash
# An installed game runs from its prefix with no variable of its own: it reads the assets
# installed beside it (a marker put into the installed copy of the text table shows in its log)
# and keeps its data in the XDG data folder.
# Usage: installed_game.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
table="$work/prefix/share/brindle/assets/BrindleTranslate.csv"
echo "installedcopy;Installed;Installed;Installed;Installed;Installed;Installed" >>"$table"
env -u BRINDLE_ASSETS XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$work/prefix/games/brindle" --headless >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
grep -q "^installedcopy;" "$work/err" || { echo "the installed game did not read its installed assets" >&2; exit 1; }
[[ -f "$work/xdg/brindle/GameSav120.dat" && -f "$work/xdg/brindle/prefs.json" ]] ||
  { echo "no save or preferences in the XDG data folder" >&2; ls -R "$work/xdg" >&2; exit 1; }
for path in share/applications/com.brindlestudio.brindle.desktop share/metainfo/com.brindlestudio.brindle.metainfo.xml \
  share/icons/hicolor/256x256/apps/com.brindlestudio.brindle.png share/man/man6/brindle.6.gz; do
  [[ -f "$work/prefix/$path" ]] || { echo "not installed: $path" >&2; exit 1; }
done
echo "the installed game read its own assets and kept its data in the XDG data folder"

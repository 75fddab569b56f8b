#!/usr/bin/env bash
# Builds the Debian package of the game from build/ and checks it:
#   bash tools/package.sh         build/brindle_VERSION_ARCH.deb, lintian (no errors) and its contents
#   bash tools/package.sh check   also installs it into a fresh Debian root (debootstrap), starts
#                                 it headless there, lists its menu entry and listing, removes it
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-build}"
[[ "$mode" == build || "$mode" == check ]] || { echo "usage: tools/package.sh [check]" >&2; exit 2; }
bash tools/setup.sh lintian dpkg-dev
[[ -x build/brindle ]] || bash tools/build.sh
cmake --build build -j "$(nproc)" --target brindle packaging_documents >/dev/null
rm -f build/brindle_*.deb
(cd build && cpack -G DEB >/dev/null 2>&1)
deb="$(ls build/brindle_*.deb)"
echo "package: $deb"

# Lintian's warnings are advice; an error fails the package.
if ! lintian --fail-on error "$deb" >build/lintian.txt 2>&1; then
  cat build/lintian.txt >&2
  echo "package: lintian found errors" >&2
  exit 1
fi
grep -v "running with root" build/lintian.txt || true

app=com.brindlestudio.brindle
contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
for path in ./usr/games/brindle ./usr/share/brindle/assets/scenes/build.json \
  ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/$app.svg ./usr/share/icons/hicolor/512x512/apps/$app.png \
  ./usr/share/icons/hicolor/16x16/apps/$app.png ./usr/share/man/man6/brindle.6.gz \
  ./usr/share/doc/brindle/copyright ./usr/share/doc/brindle/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || { echo "package: $deb lacks $path" >&2; exit 1; }
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
  echo "package: files outside /usr:" >&2; grep -v '^\./usr/' <<<"$contents" >&2; exit 1
fi
echo "package: lintian found no errors; the contents hold the program, assets, menu entry, listing, icons and man page"
[[ "$mode" == check ]] || exit 0

# A fresh Debian root from the archive this machine already uses.
bash tools/setup.sh debootstrap
mirror="$(awk '$1 == "Types:" {deb = 0; for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1}
  $1 == "URIs:" && deb {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
[[ -n "$mirror" ]] || mirror="$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)"
[[ -n "$mirror" ]] || { echo "check: no Debian archive in this machine's apt sources" >&2; exit 1; }
root="$(mktemp -d /tmp/brindle-root.XXXXXX)"
trap 'umount "$root/proc" 2>/dev/null || true; rm -rf "$root"' EXIT
echo "check: a fresh Debian root in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 || { tail -5 "$root.log" >&2; exit 1; }
rm -f "$root.log"
cp "$deb" "$root/tmp/brindle.deb"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root "$@"; }
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/brindle.deb >/dev/null
echo "check: installed; menu entry and listing:"
in_root sh -c "ls /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml"
in_root sh -c "grep -E '^(Name|Exec|Icon)=' /usr/share/applications/$app.desktop"
in_root env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME=/root brindle --headless --scene Level_1 --until 1 \
  >/dev/null 2>"$root/tmp/run.log" || { echo "check: the installed game did not start" >&2; tail "$root/tmp/run.log" >&2; exit 1; }
in_root test -f /root/.local/share/brindle/GameSav120.dat || { echo "check: no save in the XDG data folder" >&2; exit 1; }
echo "check: started headless, data in /root/.local/share/brindle"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q brindle >/dev/null
if in_root sh -c "ls /usr/games/brindle /usr/share/brindle /usr/share/applications/$app.desktop" 2>/dev/null; then
  echo "check: files left after removal" >&2; exit 1
fi
echo "check: removed cleanly"

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and any further
# packages named as arguments (tools/fuzz/setup.sh adds clang this way).
set -euo pipefail
for p in "$@"; do
  [[ "$p" =~ ^[a-z0-9][a-z0-9+.-]+$ ]] || { echo "setup.sh: not a Debian package name: '$p'" >&2; exit 2; }
done
packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  nlohmann-json3-dev fonts-liberation fonts-cabinsketch xvfb xauth ffmpeg xdotool imagemagick clang-format
  desktop-file-utils appstream file "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Makes the small media files the engine's tests play (needs the ffmpeg program, which
# tools/setup.sh installs):
#   tests/fixtures/video/colours.mp4  1 s, 64 x 36, 10 pictures a second: red for the first
#                                     half, blue for the second; a 440 Hz tone as its sound
#   tests/fixtures/video/broken.mp4   not a video at all, for the unreadable case
#   tests/fixtures/sounds/blip.wav    0.25 s tone, mono 22.05 kHz
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
video="$root/tests/fixtures/video"
sounds="$root/tests/fixtures/sounds"
mkdir -p "$video" "$sounds"
ff=(ffmpeg -hide_banner -loglevel error -y -bitexact)
"${ff[@]}" -f lavfi -i "color=c=red:s=64x36:r=10:d=0.5" -f lavfi -i "color=c=blue:s=64x36:r=10:d=0.5" \
  -f lavfi -i "sine=f=440:d=1:r=22050" \
  -filter_complex "[0:v][1:v]concat=n=2:v=1:a=0[v]" -map "[v]" -map 2:a \
  -c:v mpeg4 -q:v 4 -pix_fmt yuv420p -c:a aac -b:a 24k -ac 1 -map_metadata -1 "$video/colours.mp4"
printf 'this is not a video\n' > "$video/broken.mp4"
"${ff[@]}" -f lavfi -i "sine=f=660:d=0.25:r=22050" -ac 1 -c:a pcm_s16le -map_metadata -1 "$sounds/blip.wav"
ls -l "$video" "$sounds"

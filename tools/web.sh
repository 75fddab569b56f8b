#!/usr/bin/env bash
# The browser build. `bash tools/web.sh` builds the game into build-web/ (index.html and the
# files it loads), with the libraries it needs built once from Debian's source packages into
# build-web-libs/ and reused from there; `bash tools/web.sh serve` serves build-web/ on
# 127.0.0.1:8080.
#
# Emscripten's "ports" fetch libraries from the internet, so none is used: every library is
# built here as a static library and linked by its path. The build runs without threads, so
# any static host can serve it (threads would need cross-origin isolation headers).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
libs="$root/build-web-libs"
prefix="$libs/prefix"
out="$root/build-web"
jobs="${BRINDLE_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6

if [[ "${1:-}" == serve ]]; then
  [ -f "$out/index.html" ] || { echo "web.sh: no build in build-web/; run 'bash tools/web.sh' first" >&2; exit 1; }
  echo "Brindle on http://127.0.0.1:8080/"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out"
fi
[[ $# -eq 0 ]] || { echo "usage: bash tools/web.sh [serve]" >&2; exit 2; }

bash tools/setup.sh emscripten node-acorn chromium dpkg-dev python3
# Emscripten's compiler runs under Node.js and needs Debian's JavaScript parser module, which
# another Node.js first on the path does not look for.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- the libraries, from Debian's source packages -------------------------------------------
fetch_sources() {
  mkdir -p "$libs/src"
  if ! apt-get source --print-uris -q libsdl2 >/dev/null 2>&1; then
    # The source entries are the system's own binary entries with their type changed, so
    # the sources come from the same archive as the installed packages.
    local list=/etc/apt/sources.list.d/debian.sources
    [ -f "$list" ] || { echo "web.sh: $list not found; add deb-src entries for Debian's archive" >&2; exit 1; }
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee /etc/apt/sources.list.d/brindle-web-src.sources >/dev/null
    $sudo apt-get update -q
  fi
  local wanted=()
  for p in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d ffmpeg; do
    compgen -G "$libs/src/$p-[0-9]*/" >/dev/null || wanted+=("$p")
  done
  [ ${#wanted[@]} -eq 0 ] || (cd "$libs/src" && apt-get source -q "${wanted[@]}")
}

source_dir() { compgen -G "$libs/src/$1-[0-9]*/" | head -n 1; }

# emcmake build of one CMake project into the prefix, unless its library is already there.
cmake_library() {
  local name="$1" library="$2"
  shift 2
  [ -f "$prefix/lib/$library" ] && return 0
  echo "web.sh: building $name"
  local src
  src="$(source_dir "$name")"
  rm -rf "$libs/build/$name"
  emcmake cmake -S "$src" -B "$libs/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >/dev/null
  # Emscripten's own SDL2 package would ask for its port: ours is named instead.
  if grep -rq --include=flags.make -e "-sUSE_SDL" "$libs/build/$name"; then
    echo "web.sh: $name would use Emscripten's SDL2 port" >&2
    exit 1
  fi
  cmake --build "$libs/build/$name" -j "$jobs" >/dev/null
  cmake --install "$libs/build/$name" >/dev/null
}

build_ffmpeg() {
  [ -f "$prefix/lib/libavcodec.a" ] && return 0
  echo "web.sh: building ffmpeg (the intro's decoders only)"
  local src
  src="$(source_dir ffmpeg)"
  rm -rf "$libs/build/ffmpeg"
  mkdir -p "$libs/build/ffmpeg"
  # Only what the intro video needs: the MP4 container, H.264 pictures and AAC sound.
  (cd "$libs/build/ffmpeg" && emconfigure "$src/configure" --prefix="$prefix" \
    --target-os=none --arch=x86_32 --enable-cross-compile --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib \
    --nm=llvm-nm --disable-x86asm --disable-inline-asm --disable-asm --disable-stripping --disable-programs \
    --disable-doc --disable-debug --disable-runtime-cpudetect --disable-autodetect --disable-network \
    --disable-pthreads --disable-w32threads --disable-os2threads --disable-everything \
    --enable-protocol=file --enable-demuxer=mov --enable-decoder=h264 --enable-decoder=aac \
    --enable-parser=h264 --enable-parser=aac --enable-swscale --enable-swresample \
    --disable-avdevice --disable-avfilter --disable-postproc >/dev/null)
  make -C "$libs/build/ffmpeg" -j "$jobs" >/dev/null
  make -C "$libs/build/ffmpeg" install >/dev/null
}

build_libraries() {
  fetch_sources
  mkdir -p "$prefix/include"
  cmake_library libsdl2 libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
  cmake_library box2d libbox2d.a -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
  cmake_library freetype libfreetype.a -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # The bundled decoders (stb_image, nanosvg, stb_vorbis) serve every picture and sound the
  # game has: SVG, PNG, Ogg and WAV.
  cmake_library libsdl2-image libSDL2_image.a -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF \
    -DSDL2IMAGE_SVG=ON
  cmake_library libsdl2-ttf libSDL2_ttf.a -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_FREETYPE=ON -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  cmake_library libsdl2-mixer libSDL2_mixer.a -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  build_ffmpeg
  # Header-only: Debian's own copy of the JSON library.
  [ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
}

build_libraries

# --- the game ------------------------------------------------------------------------------
echo "web.sh: building the game"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$libs/game" -DCMAKE_BUILD_TYPE=Release -DBRINDLE_WEB_PREFIX="$prefix" \
  -DBRINDLE_TESTS=OFF -DBRINDLE_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$libs/game" -j "$jobs"
rm -rf "$out"
mkdir -p "$out"
cp "$libs/game"/brindle.{js,wasm,data} "$root"/tools/web/page/* "$out/"
# The offline cache is named after the files it keeps, so a changed build replaces it.
stamp="$(cat "$out"/brindle.{js,wasm,data} "$out"/index.html "$out"/page.js | sha256sum | cut -c1-16)"
sed -i "s/@BUILD@/$stamp/" "$out/service-worker.js"

# The browser tests' DevTools client, from the npm registry; it drives Debian's Chromium.
if [ ! -d tools/web/browser/node_modules/puppeteer-core ]; then
  command -v npm >/dev/null || bash tools/setup.sh npm
  (cd tools/web/browser && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "web.sh: the page is in build-web/ (bash tools/web.sh serve)"

// In the browser FFmpeg is linked into the program (a page opens no shared libraries), so the
// decoder's table of functions is filled with their addresses.
#include "platform/video/ffmpeg_library.h"

namespace eng {

FfmpegLibrary::Files FfmpegLibrary::installedFiles() { return {}; }

FfmpegLibrary::Loaded FfmpegLibrary::open(const Files&) {
  Loaded loaded;
  FfmpegLibrary& f = loaded.functions;
#define ENG_FFMPEG_NO_LIBRARY(file, major)
#define ENG_FFMPEG_ADDRESS(name) f.name = &::name;
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_NO_LIBRARY, ENG_FFMPEG_ADDRESS)
#undef ENG_FFMPEG_ADDRESS
#undef ENG_FFMPEG_NO_LIBRARY
  return loaded;
}

Result<const FfmpegLibrary*> FfmpegLibrary::get() {
  static const Loaded linked = open(installedFiles());
  return &linked.functions;
}

}  // namespace eng

/*
 * Loads FFmpeg at run time by expanding one macro list into file names, library openings and
 * function look-ups, so a function added to the list needs no change here.
 */
#include "platform/video/ffmpeg_library.h"

#include "platform/core/library_opener.h"

namespace eng {

FfmpegLibrary::Files FfmpegLibrary::installedFiles() {
  Files files;
#define ENG_FFMPEG_FILE(file, major) files.file = std::string("lib" #file ".so.") + std::to_string(major);
#define ENG_FFMPEG_NO_FUNCTION(name)
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_FILE, ENG_FFMPEG_NO_FUNCTION)
#undef ENG_FFMPEG_NO_FUNCTION
#undef ENG_FFMPEG_FILE
  return files;
}

FfmpegLibrary::Loaded FfmpegLibrary::open(const Files& files) {
  Loaded loaded;
  FfmpegLibrary& f = loaded.functions;
  LibraryOpener o(loaded.error);
#define ENG_FFMPEG_OPEN(file, major) o.library(files.file);
#define ENG_FFMPEG_LOOK_UP(name) o.function(f.name, #name);
  // The list puts each library ahead of its functions, so a library is opened before its names are
  // looked up.
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_OPEN, ENG_FFMPEG_LOOK_UP)
#undef ENG_FFMPEG_LOOK_UP
#undef ENG_FFMPEG_OPEN
  // Half a table would fail later, at a call, with no word of why.
  if (!loaded.error.empty()) loaded.functions = FfmpegLibrary{};
  return loaded;
}

Result<const FfmpegLibrary*> FfmpegLibrary::get() {
  // Initialised once, even with several threads calling; a failure is kept too and not tried
  // again.
  static const Loaded installed = open(installedFiles());
  if (!installed.error.empty()) return Error{installed.error};
  return &installed.functions;
}

}  // namespace eng

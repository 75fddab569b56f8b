#pragma once
// FFmpeg's shared libraries, opened the first time a video is read rather than linked: they
// and the hundred libraries they pull in would otherwise be loaded at every start, before
// the first picture, by a game that plays one video. Only the functions the decoder calls
// are looked up; their types come from FFmpeg's own headers, so a call through a pointer is
// checked like a direct call.
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/core/result.h"
#include "platform/video/ffmpeg_functions.h"

namespace eng {

struct FfmpegLibrary {
#define ENG_FFMPEG_NO_LIBRARY(file, major)
#define ENG_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_NO_LIBRARY, ENG_FFMPEG_POINTER)
#undef ENG_FFMPEG_POINTER
#undef ENG_FFMPEG_NO_LIBRARY

  // The file names of the libraries, with the major versions of the headers built against
  // (libavformat.so.59 ...): another major version has another binary interface.
  struct Files {
#define ENG_FFMPEG_FILE(file, major) std::string file;
#define ENG_FFMPEG_NO_FUNCTION(name)
    ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_FILE, ENG_FFMPEG_NO_FUNCTION)
#undef ENG_FFMPEG_NO_FUNCTION
#undef ENG_FFMPEG_FILE
  };
  static Files installedFiles();

  struct Loaded;
  // Opens the libraries and looks up every function; on failure `error` names the library
  // or function missing and no function is set. Libraries once opened stay open.
  static Loaded open(const Files& files);
  // The installed libraries, opened on the first call (afterwards the same answer), or why
  // they cannot be used.
  static Result<const FfmpegLibrary*> get();
};

struct FfmpegLibrary::Loaded {
  FfmpegLibrary functions;
  std::string error;  // empty when every function was found
};

}  // namespace eng

#include "platform/video/ffmpeg_library.h"

#include <dlfcn.h>

namespace eng {

namespace {

// One library's handle and the first failure while looking into it.
class Opener {
 public:
  explicit Opener(std::string& error) : error_(error) {}

  // Opens `file`; later lookups go to it. Nothing is done once something has failed.
  void library(const std::string& file) {
    if (!error_.empty()) return;
    file_ = file;
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* detail = dlerror();
      error_ = file + " cannot be opened: " + (detail ? detail : "unknown reason");
    }
  }

  template <class Function>
  void function(Function& slot, const char* name) {
    if (!error_.empty()) return;
    void* address = dlsym(handle_, name);
    if (!address) {
      dlerror();  // its text only repeats the name
      error_ = file_ + " has no function " + name;
      return;
    }
    // A POSIX data pointer can hold a function's address; this is dlsym's documented use.
    slot = reinterpret_cast<Function>(address);
  }

 private:
  std::string& error_;
  std::string file_;
  void* handle_ = nullptr;
};

}  // namespace

FfmpegLibrary::Files FfmpegLibrary::installedFiles() {
  auto so = [](const char* name, int major) { return std::string("lib") + name + ".so." + std::to_string(major); };
  return {so("avutil", LIBAVUTIL_VERSION_MAJOR), so("avcodec", LIBAVCODEC_VERSION_MAJOR),
          so("avformat", LIBAVFORMAT_VERSION_MAJOR), so("swscale", LIBSWSCALE_VERSION_MAJOR),
          so("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
}

FfmpegLibrary::Loaded FfmpegLibrary::open(const Files& files) {
  Loaded loaded;
  FfmpegLibrary& f = loaded.functions;
  Opener o(loaded.error);
#define ENG_FFMPEG_FUNCTION(name) o.function(f.name, #name)
  o.library(files.avutil);
  ENG_FFMPEG_FUNCTION(av_strerror);
  ENG_FFMPEG_FUNCTION(av_log_set_level);
  ENG_FFMPEG_FUNCTION(av_frame_alloc);
  ENG_FFMPEG_FUNCTION(av_frame_free);
  ENG_FFMPEG_FUNCTION(av_channel_layout_default);
  ENG_FFMPEG_FUNCTION(av_channel_layout_uninit);
  o.library(files.avcodec);
  ENG_FFMPEG_FUNCTION(av_packet_alloc);
  ENG_FFMPEG_FUNCTION(av_packet_free);
  ENG_FFMPEG_FUNCTION(av_packet_unref);
  ENG_FFMPEG_FUNCTION(avcodec_alloc_context3);
  ENG_FFMPEG_FUNCTION(avcodec_free_context);
  ENG_FFMPEG_FUNCTION(avcodec_parameters_to_context);
  ENG_FFMPEG_FUNCTION(avcodec_open2);
  ENG_FFMPEG_FUNCTION(avcodec_send_packet);
  ENG_FFMPEG_FUNCTION(avcodec_receive_frame);
  ENG_FFMPEG_FUNCTION(avcodec_flush_buffers);
  o.library(files.avformat);
  ENG_FFMPEG_FUNCTION(avformat_open_input);
  ENG_FFMPEG_FUNCTION(avformat_find_stream_info);
  ENG_FFMPEG_FUNCTION(avformat_close_input);
  ENG_FFMPEG_FUNCTION(av_find_best_stream);
  ENG_FFMPEG_FUNCTION(av_read_frame);
  ENG_FFMPEG_FUNCTION(av_seek_frame);
  ENG_FFMPEG_FUNCTION(av_guess_frame_rate);
  o.library(files.swscale);
  ENG_FFMPEG_FUNCTION(sws_getCachedContext);
  ENG_FFMPEG_FUNCTION(sws_scale);
  ENG_FFMPEG_FUNCTION(sws_freeContext);
  o.library(files.swresample);
  ENG_FFMPEG_FUNCTION(swr_alloc_set_opts2);
  ENG_FFMPEG_FUNCTION(swr_init);
  ENG_FFMPEG_FUNCTION(swr_get_out_samples);
  ENG_FFMPEG_FUNCTION(swr_convert);
  ENG_FFMPEG_FUNCTION(swr_free);
#undef ENG_FFMPEG_FUNCTION
  // Half a table would fail later, at a call, with no word of why.
  if (!loaded.error.empty()) loaded.functions = FfmpegLibrary{};
  return loaded;
}

Result<const FfmpegLibrary*> FfmpegLibrary::get() {
  static const Loaded installed = open(installedFiles());
  if (!installed.error.empty()) return Error{installed.error};
  return &installed.functions;
}

}  // namespace eng

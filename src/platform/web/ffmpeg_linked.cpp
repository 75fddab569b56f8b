// In the browser FFmpeg is linked into the program (a page opens no shared libraries), so the
// decoder's table of functions is filled with their addresses.
#include "platform/video/ffmpeg_library.h"

namespace eng {

FfmpegLibrary::Files FfmpegLibrary::installedFiles() { return {}; }

FfmpegLibrary::Loaded FfmpegLibrary::open(const Files&) {
  Loaded loaded;
  FfmpegLibrary& f = loaded.functions;
#define ENG_FFMPEG_FUNCTION(name) f.name = &::name
  ENG_FFMPEG_FUNCTION(av_strerror);
  ENG_FFMPEG_FUNCTION(av_log_set_level);
  ENG_FFMPEG_FUNCTION(av_frame_alloc);
  ENG_FFMPEG_FUNCTION(av_frame_free);
  ENG_FFMPEG_FUNCTION(av_channel_layout_default);
  ENG_FFMPEG_FUNCTION(av_channel_layout_uninit);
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
  ENG_FFMPEG_FUNCTION(avformat_open_input);
  ENG_FFMPEG_FUNCTION(avformat_find_stream_info);
  ENG_FFMPEG_FUNCTION(avformat_close_input);
  ENG_FFMPEG_FUNCTION(av_find_best_stream);
  ENG_FFMPEG_FUNCTION(av_read_frame);
  ENG_FFMPEG_FUNCTION(av_seek_frame);
  ENG_FFMPEG_FUNCTION(av_guess_frame_rate);
  ENG_FFMPEG_FUNCTION(sws_getCachedContext);
  ENG_FFMPEG_FUNCTION(sws_scale);
  ENG_FFMPEG_FUNCTION(sws_freeContext);
  ENG_FFMPEG_FUNCTION(swr_alloc_set_opts2);
  ENG_FFMPEG_FUNCTION(swr_init);
  ENG_FFMPEG_FUNCTION(swr_get_out_samples);
  ENG_FFMPEG_FUNCTION(swr_convert);
  ENG_FFMPEG_FUNCTION(swr_free);
#undef ENG_FFMPEG_FUNCTION
  return loaded;
}

Result<const FfmpegLibrary*> FfmpegLibrary::get() {
  static const Loaded linked = open(installedFiles());
  return &linked.functions;
}

}  // namespace eng

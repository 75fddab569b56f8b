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

namespace eng {

struct FfmpegLibrary {
  // libavutil
  decltype(&::av_strerror) av_strerror = nullptr;
  decltype(&::av_log_set_level) av_log_set_level = nullptr;
  decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
  decltype(&::av_frame_free) av_frame_free = nullptr;
  decltype(&::av_channel_layout_default) av_channel_layout_default = nullptr;
  decltype(&::av_channel_layout_uninit) av_channel_layout_uninit = nullptr;
  // libavcodec
  decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
  decltype(&::av_packet_free) av_packet_free = nullptr;
  decltype(&::av_packet_unref) av_packet_unref = nullptr;
  decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
  decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
  decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
  decltype(&::avcodec_open2) avcodec_open2 = nullptr;
  decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
  decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
  decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;
  // libavformat
  decltype(&::avformat_open_input) avformat_open_input = nullptr;
  decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
  decltype(&::avformat_close_input) avformat_close_input = nullptr;
  decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
  decltype(&::av_read_frame) av_read_frame = nullptr;
  decltype(&::av_seek_frame) av_seek_frame = nullptr;
  decltype(&::av_guess_frame_rate) av_guess_frame_rate = nullptr;
  // libswscale
  decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
  decltype(&::sws_scale) sws_scale = nullptr;
  decltype(&::sws_freeContext) sws_freeContext = nullptr;
  // libswresample
  decltype(&::swr_alloc_set_opts2) swr_alloc_set_opts2 = nullptr;
  decltype(&::swr_init) swr_init = nullptr;
  decltype(&::swr_get_out_samples) swr_get_out_samples = nullptr;
  decltype(&::swr_convert) swr_convert = nullptr;
  decltype(&::swr_free) swr_free = nullptr;

  // The file names of the five libraries, with the major versions of the headers built
  // against (libavformat.so.59 ...): another major version has another binary interface.
  struct Files {
    std::string avutil, avcodec, avformat, swscale, swresample;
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

#pragma once
// Every FFmpeg function the decoder calls, by the library that holds it, in one list for each
// place that must name them all: the table of pointers, their lookup by name in the shared
// libraries, and their addresses where FFmpeg is linked into the program. A use defines two
// macros, expands the list with them, and undefines them again:
//   LIBRARY(file, major)  a library: libFILE.so.MAJOR, `major` from the headers built against;
//   FUNCTION(name)        a function of the library named last.
// The list names the version macros of FFmpeg's headers, so those come first.
#define ENG_FFMPEG_LIBRARIES(LIBRARY, FUNCTION)    \
  LIBRARY(avutil, LIBAVUTIL_VERSION_MAJOR)         \
  FUNCTION(av_strerror)                            \
  FUNCTION(av_log_set_level)                       \
  FUNCTION(av_frame_alloc)                         \
  FUNCTION(av_frame_free)                          \
  FUNCTION(av_channel_layout_default)              \
  FUNCTION(av_channel_layout_uninit)               \
  LIBRARY(avcodec, LIBAVCODEC_VERSION_MAJOR)       \
  FUNCTION(av_packet_alloc)                        \
  FUNCTION(av_packet_free)                         \
  FUNCTION(av_packet_unref)                        \
  FUNCTION(avcodec_alloc_context3)                 \
  FUNCTION(avcodec_free_context)                   \
  FUNCTION(avcodec_parameters_to_context)          \
  FUNCTION(avcodec_open2)                          \
  FUNCTION(avcodec_send_packet)                    \
  FUNCTION(avcodec_receive_frame)                  \
  FUNCTION(avcodec_flush_buffers)                  \
  LIBRARY(avformat, LIBAVFORMAT_VERSION_MAJOR)     \
  FUNCTION(avformat_open_input)                    \
  FUNCTION(avformat_find_stream_info)              \
  FUNCTION(avformat_close_input)                   \
  FUNCTION(av_find_best_stream)                    \
  FUNCTION(av_read_frame)                          \
  FUNCTION(av_seek_frame)                          \
  FUNCTION(av_guess_frame_rate)                    \
  LIBRARY(swscale, LIBSWSCALE_VERSION_MAJOR)       \
  FUNCTION(sws_getCachedContext)                   \
  FUNCTION(sws_scale)                              \
  FUNCTION(sws_freeContext)                        \
  LIBRARY(swresample, LIBSWRESAMPLE_VERSION_MAJOR) \
  FUNCTION(swr_alloc_set_opts2)                    \
  FUNCTION(swr_init)                               \
  FUNCTION(swr_get_out_samples)                    \
  FUNCTION(swr_convert)                            \
  FUNCTION(swr_free)

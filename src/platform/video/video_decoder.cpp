#include "platform/video/video_decoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace eng {

namespace {

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof text);
  return text;
}

// One stream of a file with its decoder.
struct StreamReader {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool flushed = false;

  ~StreamReader() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  std::string open(const std::string& path, AVMediaType type) {
    int rc = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (rc < 0) return ffmpegError(rc);
    if ((rc = avformat_find_stream_info(format, nullptr)) < 0) return ffmpegError(rc);
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return type == AVMEDIA_TYPE_VIDEO ? "no picture track" : "no sound track";
    codec = avcodec_alloc_context3(decoder);
    if (!codec) return "out of memory";
    if ((rc = avcodec_parameters_to_context(codec, format->streams[stream]->codecpar)) < 0) return ffmpegError(rc);
    if ((rc = avcodec_open2(codec, decoder, nullptr)) < 0) return ffmpegError(rc);
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (!packet || !frame) return "out of memory";
    return {};
  }

  // The next decoded frame of the stream into `frame`; false at the end or on an error.
  bool next() {
    for (;;) {
      int rc = avcodec_receive_frame(codec, frame);
      if (rc == 0) return true;
      if (rc != AVERROR(EAGAIN)) return false;  // the end, or an error
      if (flushed) return false;
      rc = av_read_frame(format, packet);
      if (rc < 0) {
        flushed = true;
        avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
      av_packet_unref(packet);
    }
  }

  bool rewind() {
    if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(codec);
    flushed = false;
    return true;
  }
};

}  // namespace

struct VideoDecoder::State {
  StreamReader reader;
  SwsContext* scaler = nullptr;
  ~State() { sws_freeContext(scaler); }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

std::string VideoDecoder::open(const std::string& path) {
  // Failures come back as our own log line; FFmpeg's own lines would only repeat them.
  av_log_set_level(AV_LOG_FATAL);
  state_ = std::make_unique<State>();
  std::string error = state_->reader.open(path, AVMEDIA_TYPE_VIDEO);
  if (!error.empty()) {
    state_.reset();
    return error;
  }
  AVStream* stream = state_->reader.format->streams[state_->reader.stream];
  AVRational rate = av_guess_frame_rate(state_->reader.format, stream, nullptr);
  frameDuration_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
  return {};
}

bool VideoDecoder::nextFrame(PixelImage& out, double& seconds) {
  if (!state_ || !state_->reader.next()) return false;
  AVFrame* frame = state_->reader.frame;
  AVStream* stream = state_->reader.format->streams[state_->reader.stream];
  int64_t pts = frame->best_effort_timestamp;
  seconds = pts == AV_NOPTS_VALUE
                ? 0
                : static_cast<double>(pts - (stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time)) *
                      av_q2d(stream->time_base);
  state_->scaler = sws_getCachedContext(state_->scaler, frame->width, frame->height,
                                        static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!state_->scaler) return false;
  out.width = frame->width;
  out.height = frame->height;
  out.rgba.resize(static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 4);
  uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {frame->width * 4, 0, 0, 0};
  sws_scale(state_->scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
  ++out.version;
  return true;
}

bool VideoDecoder::rewind() { return state_ && state_->reader.rewind(); }

std::vector<std::int16_t> VideoDecoder::decodeSound(const std::string& path, int rate, int channels) {
  std::vector<std::int16_t> samples;
  StreamReader reader;
  if (!reader.open(path, AVMEDIA_TYPE_AUDIO).empty()) return samples;
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, channels);
  SwrContext* resampler = nullptr;
  if (swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &reader.codec->ch_layout,
                          reader.codec->sample_fmt, reader.codec->sample_rate, 0, nullptr) < 0 ||
      swr_init(resampler) < 0) {
    swr_free(&resampler);
    av_channel_layout_uninit(&outLayout);
    return samples;
  }
  while (reader.next()) {
    AVFrame* frame = reader.frame;
    int room = swr_get_out_samples(resampler, frame->nb_samples);
    std::size_t at = samples.size();
    samples.resize(at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels));
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data() + at)};
    int made = swr_convert(resampler, out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * static_cast<std::size_t>(channels));
  }
  swr_free(&resampler);
  av_channel_layout_uninit(&outLayout);
  return samples;
}

}  // namespace eng

/*
 * Decodes a video's picture track frame by frame into RGBA pixels, and a sound track in one go
 * into 16-bit samples. StreamReader does the work common to both: it opens a file, picks one
 * stream and feeds packets to the decoder until a frame comes out. nextFrame and rewind return
 * false until open has succeeded. decodeSound uses nothing from open; it reads the file through a
 * reader of its own.
 */
#include "platform/video/video_decoder.h"

#include <algorithm>

#include "platform/video/ffmpeg_library.h"

namespace eng {

namespace {

std::string ffmpegError(const FfmpegLibrary& ff, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  ff.av_strerror(code, text, sizeof text);
  return text;
}

// One stream of a file with its decoder.
struct StreamReader {
  explicit StreamReader(const FfmpegLibrary& library) : ff(library) {}
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  const FfmpegLibrary& ff;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool flushed = false;

  // Also runs after an open that stopped halfway: FFmpeg's free functions accept members that are
  // still null.
  ~StreamReader() {
    ff.av_frame_free(&frame);
    ff.av_packet_free(&packet);
    ff.avcodec_free_context(&codec);
    ff.avformat_close_input(&format);
  }

  // Returns an empty string on success, else the reason. After a failure the reader stays partly
  // set up, and its destructor releases what was made.
  std::string open(const std::string& path, AVMediaType type) {
    int rc = ff.avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (rc < 0) return ffmpegError(ff, rc);
    if ((rc = ff.avformat_find_stream_info(format, nullptr)) < 0) return ffmpegError(ff, rc);
    const AVCodec* decoder = nullptr;
    // The two -1 values ask for no particular stream and no related one, so FFmpeg chooses; it
    // also fills in the decoder to use.
    stream = ff.av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return type == AVMEDIA_TYPE_VIDEO ? "no picture track" : "no sound track";
    codec = ff.avcodec_alloc_context3(decoder);
    if (!codec) return "out of memory";
    if ((rc = ff.avcodec_parameters_to_context(codec, format->streams[stream]->codecpar)) < 0)
      return ffmpegError(ff, rc);
    if ((rc = ff.avcodec_open2(codec, decoder, nullptr)) < 0) return ffmpegError(ff, rc);
    packet = ff.av_packet_alloc();
    frame = ff.av_frame_alloc();
    if (!packet || !frame) return "out of memory";
    return {};
  }

  // The next decoded frame of the stream into `frame`; false at the end or on an error.
  bool next() {
    for (;;) {
      // The decoder is asked first and fed only when it wants more, because one packet may yield
      // several frames or none.
      int rc = ff.avcodec_receive_frame(codec, frame);
      if (rc == 0) return true;
      if (rc != AVERROR(EAGAIN)) return false;  // the end, or an error
      if (flushed) return false;
      rc = ff.av_read_frame(format, packet);
      if (rc < 0) {
        // When reading ends, a null packet tells the decoder to give out the frames it still
        // holds. The loop then collects those, and flushed keeps it from reading on.
        flushed = true;
        ff.avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (packet->stream_index == stream) ff.avcodec_send_packet(codec, packet);
      // Each packet read holds a reference to its data, so it is released here even when it
      // belongs to another stream and was skipped.
      ff.av_packet_unref(packet);
    }
  }

  bool rewind() {
    if (ff.av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Drops frames from before the seek and takes the decoder out of its end state; without this,
    // a decoder that was drained would go on reporting the end.
    ff.avcodec_flush_buffers(codec);
    flushed = false;
    return true;
  }
};

}  // namespace

struct VideoDecoder::State {
  explicit State(const FfmpegLibrary& library) : ff(library), reader(library) {}
  const FfmpegLibrary& ff;
  StreamReader reader;
  SwsContext* scaler = nullptr;
  ~State() { ff.sws_freeContext(scaler); }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

Result<void> VideoDecoder::open(const std::string& path) {
  // Whatever was open is closed first, so after a failed open there is no old video left to read
  // from.
  state_.reset();
  const Result<const FfmpegLibrary*> library = FfmpegLibrary::get();
  if (!library) return Error{"FFmpeg cannot be loaded: " + library.message()};
  const FfmpegLibrary& ff = **library;
  // Failures come back as our own log line; FFmpeg's own lines would only repeat them.
  ff.av_log_set_level(AV_LOG_FATAL);
  state_ = std::make_unique<State>(ff);
  if (std::string error = state_->reader.open(path, AVMEDIA_TYPE_VIDEO); !error.empty()) {
    state_.reset();
    return Error{error};
  }
  AVStream* stream = state_->reader.format->streams[state_->reader.stream];
  AVRational rate = state_->ff.av_guess_frame_rate(state_->reader.format, stream, nullptr);
  // The duration is the rate turned over: 25/1 becomes 1/25, or 0.04 seconds. An unknown rate
  // counts as 30 frames a second.
  frameDuration_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
  return {};
}

bool VideoDecoder::nextFrame(PixelImage& out, double& seconds) {
  if (!state_ || !state_->reader.next()) return false;
  const FfmpegLibrary& ff = state_->ff;
  AVFrame* frame = state_->reader.frame;
  AVStream* stream = state_->reader.format->streams[state_->reader.stream];
  int64_t pts = frame->best_effort_timestamp;
  // Time counts from the stream's start. With a time base of 1/90000, a start of 9000 and a
  // timestamp of 99000, the result is 90000/90000 = 1 second. A missing timestamp gives 0, and a
  // missing start counts as 0.
  seconds = pts == AV_NOPTS_VALUE
                ? 0
                : static_cast<double>(pts - (stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time)) *
                      av_q2d(stream->time_base);
  // The scaler is reused while size and pixel format stay the same and replaced when they change,
  // so the returned pointer must take the place of the old one.
  state_->scaler =
      ff.sws_getCachedContext(state_->scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                              frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!state_->scaler) return false;
  out.width = frame->width;
  out.height = frame->height;
  // Four bytes a pixel with no padding between rows, matching the stride below: a width of 640
  // gives 2560 bytes a row.
  out.rgba.resize(static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 4);
  uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {frame->width * 4, 0, 0, 0};
  ff.sws_scale(state_->scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
  // Raised only once the new pixels are in place, so a changed version means a finished picture.
  ++out.version;
  return true;
}

bool VideoDecoder::rewind() { return state_ && state_->reader.rewind(); }

// Returns the samples with their channels interleaved, or an empty list when the library, the
// sound track or the resampler cannot be had.
std::vector<std::int16_t> VideoDecoder::decodeSound(const std::string& path, int rate, int channels) {
  std::vector<std::int16_t> samples;
  const Result<const FfmpegLibrary*> library = FfmpegLibrary::get();
  if (!library) return samples;  // the picture's open has said why
  const FfmpegLibrary& ff = **library;
  StreamReader reader(ff);
  if (!reader.open(path, AVMEDIA_TYPE_AUDIO).empty()) return samples;
  AVChannelLayout outLayout;
  ff.av_channel_layout_default(&outLayout, channels);
  SwrContext* resampler = nullptr;
  if (ff.swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &reader.codec->ch_layout,
                             reader.codec->sample_fmt, reader.codec->sample_rate, 0, nullptr) < 0 ||
      ff.swr_init(resampler) < 0) {
    ff.swr_free(&resampler);
    ff.av_channel_layout_uninit(&outLayout);
    return samples;
  }
  while (reader.next()) {
    AVFrame* frame = reader.frame;
    // The room is an upper bound per channel, so the list is grown first and trimmed to what was
    // made. With 2 channels, room for 1100 and 1024 made, it grows by 2200 values and keeps 2048
    // of them. A failed conversion counts as 0 and adds nothing.
    int room = ff.swr_get_out_samples(resampler, frame->nb_samples);
    std::size_t at = samples.size();
    samples.resize(at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels));
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data() + at)};
    int made =
        ff.swr_convert(resampler, out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * static_cast<std::size_t>(channels));
  }
  ff.swr_free(&resampler);
  ff.av_channel_layout_uninit(&outLayout);
  return samples;
}

}  // namespace eng

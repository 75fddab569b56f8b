#pragma once
// Reads a video file with FFmpeg: its pictures one after another as RGBA, with their times,
// and its first sound track whole, as 16-bit samples for the mixer. FFmpeg is opened with
// the first video (ffmpeg_library.h); when it is not installed, open() says so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/ui_painter.h"

namespace eng {

class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the file for its pictures.
  Result<void> open(const std::string& path);
  // The next picture into `out` with its time in seconds; false at the end or on an error.
  bool nextFrame(PixelImage& out, double& seconds);
  // Back to the first picture.
  bool rewind();
  // Seconds one picture stays on the screen (from the frame rate).
  double frameDuration() const { return frameDuration_; }

  // The first sound track of a file as interleaved 16-bit samples at this rate and channel
  // count; empty when it has none or cannot be read.
  static std::vector<std::int16_t> decodeSound(const std::string& path, int rate, int channels);

 private:
  struct State;
  std::unique_ptr<State> state_;
  double frameDuration_ = 1.0 / 30;
};

}  // namespace eng

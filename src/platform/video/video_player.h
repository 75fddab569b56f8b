#pragma once
// Plays a video file of assets/video/ into a picture that images show (Image::video).
//
// Pictures are paced by the game's clock: each frame the video advances by the frame's
// unscaled time, so a headless run sees the same pictures on every run, and a video goes
// on while the game is paused. Its sound plays through the mixer from the start; the
// direct output of track 0 can be muted. When the video ends (each time round when it
// loops) the end listeners and then the `onEnd` calls run. A video that cannot be read is
// logged and reports its end in the next frame, so nothing waits for it forever.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/operation_call.h"
#include "platform/ui/ui_painter.h"

struct Mix_Chunk;

namespace eng {

class VideoDecoder;

class VideoPlayer : public Component {
 public:
  std::string clip;
  bool playOnAwake = true;
  bool isLooping = false;
  std::vector<OperationCall> onEnd;

  VideoPlayer();
  ~VideoPlayer() override;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the video.
  double time() const { return clock_; }
  // The picture to show now, or none before the first one.
  const PixelImage* frame() const { return picture_.width > 0 ? &picture_ : nullptr; }

  void setDirectAudioMute(int track, bool mute);
  bool getDirectAudioMute(int track) const;

  // Runs `handler` at each end while `listener` lives (a destroyed listener is dropped).
  void addEndListener(Component& listener, std::function<void(VideoPlayer&)> handler);

 private:
  void reachEnd();
  void startSound();
  void stopSound();
  void applySoundVolume();
  bool decodeAhead();

  std::unique_ptr<VideoDecoder> decoder_;
  PixelImage picture_;
  PixelImage ahead_;  // the next picture, shown once the clock reaches aheadAt_
  double aheadAt_ = 0;
  bool haveAhead_ = false;
  double lastAt_ = 0;  // the time of the last picture read
  double endsAt_ = 0;
  double clock_ = 0;
  bool playing_ = false;
  bool endPending_ = false;
  bool muted_ = false;
  std::uint64_t soundTicket_ = 0;
  Mix_Chunk* soundChunk_ = nullptr;
  std::vector<std::int16_t> soundSamples_;
  struct Listener {
    Ref<Component> owner;
    std::function<void(VideoPlayer&)> handler;
  };
  std::vector<Listener> listeners_;
};

}  // namespace eng

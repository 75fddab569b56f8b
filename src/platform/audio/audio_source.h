#pragma once
// A sound player on an object: plays `clip` (a file of assets/sounds/) at `volume`, once
// or looping; `mute` silences it without stopping it. Play restarts a playing sound.
// Disabling the source or its object stops it. Without a sound device it plays silently
// and still ends when the clip would.
#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void play();
  void stop();
  void setMute(bool muted);
  void setVolume(float value);
  bool isPlaying() const;

 private:
  void applyVolume();
  bool playing_ = false;
  double endsAt_ = 0;  // unscaled time; for sounds that do not loop
  std::uint64_t ticket_ = 0;
};

}  // namespace eng

#pragma once
// The engine's sound output over SDL2_mixer: opens the mixer's library and the sound device
// the first time something plays (only when the engine is configured to; headless runs never
// open either), keeps decoded sounds, and hands out mixer channels. When the library or the
// device cannot be opened, one line is logged and everything plays silently: sources still
// play and end on time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/mixer_library.h"

namespace eng {

class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Whether sound reaches a device (opens the mixer and the device on first use).
  bool audible();
  // The mixer's functions once it is open (none before the first sound, nor when silent).
  const MixerLibrary* mixer() const { return state_ == State::Open ? &mixer_ : nullptr; }
  // A sound of assets/sounds/ ("shot.wav"); none when silent or unreadable (logged once).
  Mix_Chunk* sound(const std::string& clip);
  // The length of a sound in seconds, known also while silent for WAV files (0 if unknown).
  double length(const std::string& clip);

  // A sound over samples in the device's format (16-bit, frequency() and channels()), such
  // as a video's track; the samples must outlive it. None when silent. Freed by release().
  Mix_Chunk* soundOver(std::vector<std::int16_t>& samples);
  void release(Mix_Chunk* chunk);

  // Plays on a free channel; returns a ticket for the calls below (0: not playing).
  std::uint64_t play(Mix_Chunk* chunk, bool loop, float volume);
  // The same for a sound of assets/sounds/ by name; during a hold (below) a sound not yet
  // decoded is noted with its ticket and starts when the hold ends.
  std::uint64_t play(const std::string& clip, bool loop, float volume);

  // Decoding a sound whole (the music: a long Ogg file) takes longer than a frame, and so do
  // opening the mixer and the device. A window holds such sounds while it makes its first
  // picture, before which nothing of the game is seen or heard, and ends the hold once the
  // picture is shown: only then is the device opened for them. Held sounds count as playing,
  // and go on doing so, silently, when the device cannot be opened (as a loop does then).
  void holdNewSounds() { holding_ = true; }
  void endHold();
  void stop(std::uint64_t ticket);
  void setVolume(std::uint64_t ticket, float volume);
  bool isPlaying(std::uint64_t ticket) const;
  // The device's sample rate and channel count (when audible).
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  int channelOf(std::uint64_t ticket) const;
  std::uint64_t start(Mix_Chunk* chunk, bool loop, float volume, std::uint64_t ticket);

  struct Held {
    std::uint64_t ticket;
    std::string clip;
    bool loop;
    float volume;
  };

  Engine& engine_;
  enum class State { Closed, Open, Silent } state_ = State::Closed;
  MixerLibrary mixer_;
  int frequency_ = 0;
  int channels_ = 0;
  std::map<std::string, Mix_Chunk*> sounds_;
  std::map<std::string, double> lengths_;
  std::map<int, std::uint64_t> channelTickets_;
  std::uint64_t nextTicket_ = 1;
  bool holding_ = false;
  std::vector<Held> held_;
};

}  // namespace eng

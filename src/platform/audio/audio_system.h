#pragma once
// The engine's sound output over SDL2_mixer: opens the sound device the first time
// something plays (only when the engine is configured to; headless runs never open one),
// keeps decoded sounds, and hands out mixer channels. When the device cannot be opened,
// one line is logged and everything plays silently: sources still play and end on time.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Whether sound reaches a device (opens it on first use).
  bool audible();
  // A sound of assets/sounds/ ("shot.wav"); none when silent or unreadable (logged once).
  Mix_Chunk* sound(const std::string& clip);
  // The length of a sound in seconds, known also while silent for WAV files (0 if unknown).
  double length(const std::string& clip);

  // Plays on a free channel; returns a ticket for the calls below (0: not playing).
  std::uint64_t play(Mix_Chunk* chunk, bool loop, float volume);
  // The same for a sound of assets/sounds/ by name; during a hold (below) a sound not yet
  // decoded is noted with its ticket and starts when the hold ends.
  std::uint64_t play(const std::string& clip, bool loop, float volume);

  // Decoding a sound whole (the music: a long Ogg file) takes longer than a frame. A window
  // holds such sounds while it makes its first picture, before which nothing of the game is
  // seen or heard, and ends the hold once the picture is shown. Held sounds count as playing.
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

/*
 * Loads clips, plays them on mixer channels and hands out tickets by which callers refer to a
 * sound. audible opens the mixer and the device on first need and settles state_ as Open or
 * Silent; sound and length cache their results by clip name. start records the ticket against its
 * channel, while during a hold a clip not yet loaded waits in held_ until endHold starts it under
 * the same ticket. stop, setVolume and isPlaying therefore look in both places.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/engine.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {
// The longest sound is a few seconds; a file far larger is not a sound of ours.
constexpr std::uintmax_t kLargestSoundFile = 64u << 20;
}  // namespace

namespace {

constexpr int kChannels = 32;

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.3 gives 38.4 +
// 0.5 = 38.9, cut to 38.
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() {
  if (state_ != State::Open) return;
  // Playback halts before the chunks are freed, and the chunks go before the mixer that made them
  // closes.
  mixer_.Mix_HaltChannel(-1);
  for (auto& [name, chunk] : sounds_)
    if (chunk) mixer_.Mix_FreeChunk(chunk);
  mixer_.Mix_CloseAudio();
  mixer_.Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::audible() {
  if (state_ == State::Open) return true;
  if (state_ == State::Silent) return false;
  // Set before the attempt, so each early return below leaves the system silent and the opening is
  // tried only once.
  state_ = State::Silent;
  if (!engine_.config().openAudioDevice) return false;
  const std::string& file = engine_.config().mixerLibrary;
  MixerLibrary::Loaded loaded = MixerLibrary::open(file.empty() ? MixerLibrary::installedFile() : file);
  if (!loaded.error.empty()) {
    engine_.log().write("Audio: no sound mixer (" + loaded.error + "); the game runs silent");
    return false;
  }
  const MixerLibrary& m = loaded.functions;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine_.log().write(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  m.Mix_Init(MIX_INIT_OGG);
  if (m.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine_.log().write(std::string("Audio: no sound device (") + Mix_GetError() + "); the game runs silent");
    m.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // length computes with the rate and channel count reported here, not with those requested above.
  m.Mix_QuerySpec(&frequency_, &format, &channels_);
  m.Mix_AllocateChannels(kChannels);
  // Stored only once the device is open, so calls through mixer_ must be guarded by state_ or
  // audible().
  mixer_ = m;
  state_ = State::Open;
  return true;
}

Mix_Chunk* AudioSystem::sound(const std::string& clip) {
  if (clip.empty() || !audible()) return nullptr;
  auto it = sounds_.find(clip);
  if (it != sounds_.end()) return it->second;
  const std::filesystem::path file = engine_.config().assetsDir / "sounds" / clip;
  Result<std::string> bytes = readRegularFile(file, kLargestSoundFile);
  std::string problem = bytes.message();
  Mix_Chunk* chunk = nullptr;
  if (bytes) {
    // The chunk holds the sound decoded: the bytes read need not outlive it.
    SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands `in` over to the mixer, which closes it whether or not the decoding succeeds.
    chunk = in ? mixer_.Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) problem = Mix_GetError();
  }
  if (!chunk) engine_.log().write("Audio: cannot read " + file.string() + " (" + problem + ")");
  // A failed load is stored as null too, so a bad file is read and logged once.
  return sounds_[clip] = chunk;
}

double AudioSystem::length(const std::string& clip) {
  auto it = lengths_.find(clip);
  if (it != lengths_.end()) return it->second;
  double seconds = 0;
  if (Mix_Chunk* chunk = sound(clip); chunk && frequency_ > 0 && channels_ > 0) {
    // alen counts bytes: stereo at 44100 Hz takes 176400 a second, so 352800 bytes last 2 s.
    seconds = chunk->alen / (2.0 * channels_ * frequency_);  // the device format is 16-bit
  } else {
    std::string file = (engine_.config().assetsDir / "sounds" / clip).string();
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // Needs no open device, so a WAV file has its real length even when the game runs silent; a
    // file SDL cannot load stays at 0.
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
      int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
      // 16 bits and 2 channels make 4 bytes a frame, so 88200 bytes at 22050 Hz last 1 s.
      if (frameBytes > 0 && spec.freq > 0) seconds = static_cast<double>(bytes) / frameBytes / spec.freq;
      SDL_FreeWAV(data);
    }
  }
  return lengths_[clip] = seconds;
}

Mix_Chunk* AudioSystem::soundOver(std::vector<std::int16_t>& samples) {
  if (samples.empty() || !audible()) return nullptr;
  // The chunk points into `samples` and holds no copy, so the vector must not be resized or
  // destroyed before the chunk is released.
  return mixer_.Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

void AudioSystem::release(Mix_Chunk* chunk) {
  // For chunks from soundOver; those from sound belong to sounds_ and are freed by the destructor.
  if (chunk && state_ == State::Open) mixer_.Mix_FreeChunk(chunk);
}

std::uint64_t AudioSystem::play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!chunk || state_ != State::Open) return 0;
  return start(chunk, loop, volume, nextTicket_++);
}

std::uint64_t AudioSystem::play(const std::string& clip, bool loop, float volume) {
  // Held without opening anything: the device is opened when the hold ends.
  if (holding_ && !clip.empty() && !sounds_.count(clip) && state_ != State::Silent) {
    // Given out now and reused by endHold, so the caller can stop the sound or change its volume
    // before it starts.
    std::uint64_t ticket = nextTicket_++;
    held_.push_back({ticket, clip, loop, volume});
    return ticket;
  }
  return play(sound(clip), loop, volume);
}

std::uint64_t AudioSystem::start(Mix_Chunk* chunk, bool loop, float volume, std::uint64_t ticket) {
  if (!chunk) return 0;
  int channel = mixer_.Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With no channel free the new sound is dropped and the playing ones go on.
  if (channel < 0) return 0;
  mixer_.Mix_Volume(channel, mixerVolume(volume));
  // Replaces the entry of a finished sound on a reused channel, so its old ticket no longer finds
  // a channel and cannot stop the new sound.
  channelTickets_[channel] = ticket;
  return ticket;
}

void AudioSystem::endHold() {
  if (!holding_) return;
  holding_ = false;
  // Without a device the held sounds stay held: they play on silently until stopped.
  if (held_.empty() || !audible()) return;
  std::vector<Held> held;
  held.swap(held_);
  // A clip that fails to load here ends up in neither held_ nor channelTickets_, so its ticket
  // reads as not playing.
  for (const Held& h : held) start(sound(h.clip), h.loop, h.volume, h.ticket);
}

int AudioSystem::channelOf(std::uint64_t ticket) const {
  if (ticket == 0) return -1;
  for (const auto& [channel, owner] : channelTickets_)
    if (owner == ticket) return channel;
  return -1;
}

void AudioSystem::stop(std::uint64_t ticket) {
  std::erase_if(held_, [ticket](const Held& h) { return h.ticket == ticket; });
  int channel = channelOf(ticket);
  if (channel < 0) return;
  mixer_.Mix_HaltChannel(channel);
  channelTickets_.erase(channel);
}

void AudioSystem::setVolume(std::uint64_t ticket, float volume) {
  for (Held& h : held_)
    if (h.ticket == ticket) h.volume = volume;
  int channel = channelOf(ticket);
  if (channel >= 0) mixer_.Mix_Volume(channel, mixerVolume(volume));
}

bool AudioSystem::isPlaying(std::uint64_t ticket) const {
  for (const Held& h : held_)
    if (h.ticket == ticket) return true;
  int channel = channelOf(ticket);
  // An entry outlives its sound until the channel is reused or stopped, so the mixer has to be
  // asked.
  return channel >= 0 && mixer_.Mix_Playing(channel);
}

}  // namespace eng

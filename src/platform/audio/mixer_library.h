#pragma once
// SDL2_mixer, opened with the first sound rather than linked: it pulls in some fourteen
// libraries of its own (synthesisers, sound servers, tracker and MIDI players) that would be
// loaded at every start, before the first picture, by a game that plays a few WAV and Ogg
// files. Only the functions the sound output calls are looked up; their types come from
// SDL2_mixer's own header, so a call through a pointer is checked like a direct call.
#include <SDL_mixer.h>

#include <string>

namespace eng {

struct MixerLibrary {
  decltype(&::Mix_Init) Mix_Init = nullptr;
  decltype(&::Mix_Quit) Mix_Quit = nullptr;
  decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
  decltype(&::Mix_QuickLoad_RAW) Mix_QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_Volume) Mix_Volume = nullptr;
  decltype(&::Mix_Playing) Mix_Playing = nullptr;

  // The installed library of the header's major version (libSDL2_mixer-2.0.so.0).
  static std::string installedFile();

  struct Loaded;
  // Opens `file` and looks up every function; on failure `error` names the library or the
  // function missing and no function is set. The library once opened stays open.
  static Loaded open(const std::string& file);
};

struct MixerLibrary::Loaded {
  MixerLibrary functions;
  std::string error;  // empty when every function was found
};

}  // namespace eng

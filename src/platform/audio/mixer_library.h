#pragma once
// SDL2_mixer, opened with the first sound rather than linked: it pulls in some fourteen
// libraries of its own (synthesisers, sound servers, tracker and MIDI players) that would be
// loaded at every start, before the first picture, by a game that plays a few WAV and Ogg
// files. Only the functions the sound output calls are looked up; their types come from
// SDL2_mixer's own header, so a call through a pointer is checked like a direct call.
#include <SDL_mixer.h>

#include <string>

// Every SDL2_mixer function the sound output calls, in one list for each place that names them
// all: the table of pointers, their lookup in the library, and their addresses where the mixer is
// linked into the program. A use defines FUNCTION(name), expands the list, and undefines it.
#define ENG_MIXER_FUNCTIONS(FUNCTION) \
  FUNCTION(Mix_Init)                  \
  FUNCTION(Mix_Quit)                  \
  FUNCTION(Mix_OpenAudio)             \
  FUNCTION(Mix_CloseAudio)            \
  FUNCTION(Mix_QuerySpec)             \
  FUNCTION(Mix_AllocateChannels)      \
  FUNCTION(Mix_LoadWAV_RW)            \
  FUNCTION(Mix_QuickLoad_RAW)         \
  FUNCTION(Mix_FreeChunk)             \
  FUNCTION(Mix_PlayChannel)           \
  FUNCTION(Mix_HaltChannel)           \
  FUNCTION(Mix_Volume)                \
  FUNCTION(Mix_Playing)

namespace eng {

struct MixerLibrary {
#define ENG_MIXER_SLOT(name) decltype(&::name) name = nullptr;
  ENG_MIXER_FUNCTIONS(ENG_MIXER_SLOT)
#undef ENG_MIXER_SLOT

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

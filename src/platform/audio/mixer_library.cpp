#include "platform/audio/mixer_library.h"

#include "platform/core/library_opener.h"

namespace eng {

std::string MixerLibrary::installedFile() {
  // SDL2's libraries keep "-2.0" and ".so.0" in their names whatever their minor version.
  static_assert(SDL_MIXER_MAJOR_VERSION == 2, "the library name below is SDL2_mixer's");
  return "libSDL2_mixer-2.0.so.0";
}

MixerLibrary::Loaded MixerLibrary::open(const std::string& file) {
  Loaded loaded;
  MixerLibrary& m = loaded.functions;
  LibraryOpener o(loaded.error);
#define ENG_MIXER_FUNCTION(name) o.function(m.name, #name)
  o.library(file);
  ENG_MIXER_FUNCTION(Mix_Init);
  ENG_MIXER_FUNCTION(Mix_Quit);
  ENG_MIXER_FUNCTION(Mix_OpenAudio);
  ENG_MIXER_FUNCTION(Mix_CloseAudio);
  ENG_MIXER_FUNCTION(Mix_QuerySpec);
  ENG_MIXER_FUNCTION(Mix_AllocateChannels);
  ENG_MIXER_FUNCTION(Mix_LoadWAV_RW);
  ENG_MIXER_FUNCTION(Mix_QuickLoad_RAW);
  ENG_MIXER_FUNCTION(Mix_FreeChunk);
  ENG_MIXER_FUNCTION(Mix_PlayChannel);
  ENG_MIXER_FUNCTION(Mix_HaltChannel);
  ENG_MIXER_FUNCTION(Mix_Volume);
  ENG_MIXER_FUNCTION(Mix_Playing);
#undef ENG_MIXER_FUNCTION
  // Half a table would fail later, at a call, with no word of why.
  if (!loaded.error.empty()) loaded.functions = MixerLibrary{};
  return loaded;
}

}  // namespace eng

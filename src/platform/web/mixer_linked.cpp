// In the browser SDL2_mixer is linked into the program (a page opens no shared libraries), so
// the sound output's table of functions is filled with their addresses.
#include "platform/audio/mixer_library.h"

namespace eng {

std::string MixerLibrary::installedFile() { return {}; }

MixerLibrary::Loaded MixerLibrary::open(const std::string&) {
  Loaded loaded;
  MixerLibrary& m = loaded.functions;
#define ENG_MIXER_FUNCTION(name) m.name = &::name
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
  return loaded;
}

}  // namespace eng

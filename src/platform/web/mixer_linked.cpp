// In the browser SDL2_mixer is linked into the program (a page opens no shared libraries), so
// the sound output's table of functions is filled with their addresses.
#include "platform/audio/mixer_library.h"

namespace eng {

std::string MixerLibrary::installedFile() { return {}; }

MixerLibrary::Loaded MixerLibrary::open(const std::string&) {
  Loaded loaded;
  MixerLibrary& m = loaded.functions;
#define ENG_MIXER_FUNCTION(name) m.name = &::name;
  ENG_MIXER_FUNCTIONS(ENG_MIXER_FUNCTION)
#undef ENG_MIXER_FUNCTION
  return loaded;
}

}  // namespace eng

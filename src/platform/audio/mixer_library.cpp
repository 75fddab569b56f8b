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
  o.library(file);
#define ENG_MIXER_FUNCTION(name) o.function(m.name, #name);
  ENG_MIXER_FUNCTIONS(ENG_MIXER_FUNCTION)
#undef ENG_MIXER_FUNCTION
  // Half a table would fail later, at a call, with no word of why.
  if (!loaded.error.empty()) loaded.functions = MixerLibrary{};
  return loaded;
}

}  // namespace eng

#include "app/windowed_run.h"

#include <SDL.h>

#include <cstdio>

namespace app {

int runWindowedGame(const eng::EngineConfig&, const CommandLineOptions&) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "brindle: no display found (%s); use --headless to run without a window\n", SDL_GetError());
    return 1;
  }
  SDL_Quit();
  std::fprintf(stderr, "brindle: the window backend is not built yet; use --headless\n");
  return 1;
}

}  // namespace app

#include "app/window_fullscreen.h"

namespace app {

bool WindowFullscreen::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowFullscreen::toggle() {
  if (!isFullscreen()) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    remembered_ = true;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // A window started in full screen has no windowed size of its own yet: SDL's is kept.
  if (!remembered_) return;
  SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
}

}  // namespace app

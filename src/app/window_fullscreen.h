#pragma once
// F11's switch between full screen and the window, which comes back at the size and place
// it had (on an X server without a window manager too, where nobody else would move it). SDL sizes a window for the
// whole desktop as soon as full screen is asked for, and on an X server without a window manager nothing ever tells it
// otherwise when the window returns (the server never changed the window): it would keep reporting the desktop's size,
// and the picture would be laid out for it with only a corner showing. So the windowed size is set again explicitly on
// the way back.
#include <SDL.h>

namespace app {

class WindowFullscreen {
 public:
  explicit WindowFullscreen(SDL_Window* window) : window_(window) {}

  bool isFullscreen() const;
  void toggle();

 private:
  SDL_Window* window_;
  int windowedWidth_ = 0, windowedHeight_ = 0;
  int windowedX_ = 0, windowedY_ = 0;
  bool remembered_ = false;
};

}  // namespace app

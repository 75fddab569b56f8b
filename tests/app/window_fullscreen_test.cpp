// F11 there and back on SDL's offscreen video driver, which, like an X server without a
// window manager, never resizes the window itself: the window must come back at its own
// size, and the renderer draw at that size again.
#include "app/window_fullscreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "../support/scoped_environment.h"

namespace {

struct Sizes {
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
};

Sizes sizesOf(SDL_Window* window, SDL_Renderer* renderer) {
  Sizes s;
  SDL_GetWindowSize(window, &s.windowWidth, &s.windowHeight);
  SDL_GetRendererOutputSize(renderer, &s.outputWidth, &s.outputHeight);
  return s;
}

TEST(WindowFullscreen, ThereAndBackTheWindowAndThePictureHaveTheWindowedSizeAgain) {
  testing_support::ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  // Smaller than the desktop, so that a picture laid out for the desktop would show.
  const int width = desktop.w / 2, height = desktop.h / 2;
  SDL_Window* window = SDL_CreateWindow("F11", 10, 20, width, height, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();

  app::WindowFullscreen fullscreen(window);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    fullscreen.toggle();
    EXPECT_TRUE(fullscreen.isFullscreen());
    SDL_PumpEvents();
    fullscreen.toggle();
    EXPECT_FALSE(fullscreen.isFullscreen());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const Sizes back = sizesOf(window, renderer);
    EXPECT_EQ(back.windowWidth, width);
    EXPECT_EQ(back.windowHeight, height);
    EXPECT_EQ(back.outputWidth, width);
    EXPECT_EQ(back.outputHeight, height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

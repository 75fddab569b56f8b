#include "app/windowed_run.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/drawing_setup.h"
#include "app/frame_pacer.h"
#include "app/game_setup.h"
#include "app/window_fullscreen.h"
#include "platform/audio/audio_system.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_device.h"

namespace app {

namespace {

// A frame longer than this (the window dragged, the machine asleep) counts as this long,
// so the game does not jump.
constexpr double kLongestFrame = 0.1;

struct SdlSession {
  // Pads are welcome but not needed: without the controller layer the game plays on.
  SdlSession()
      : ok(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0),
        pads(ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
  ~SdlSession() {
    if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  bool ok;
  bool pads;
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

int noDisplay(const char* reason) {
  std::fprintf(stderr, "brindle: no display found (%s); use --headless to run without a window\n", reason);
  return 1;
}

// SDL's renderer learns of a new window size from the size-changed event, which a switch to
// full screen and back does not always send (X11 without a window manager, for one); until
// then it keeps drawing into the old size's corner. The event is sent here whenever the size
// has changed, whether or not SDL sends its own.
void tellRendererTheSize(SDL_Window* window, int width, int height) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = width;
  event.window.data2 = height;
  SDL_PushEvent(&event);
}

}  // namespace

int runWindowedGame(const eng::EngineConfig& config, const CommandLineOptions& options) {
  SdlSession sdl;
  if (!sdl.ok) return noDisplay(SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing; a window there would
  // run unseen for ever.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") return noDisplay(("only the " + driver + " video driver").c_str());
  int width = options.screenGiven() ? options.screenWidth : 1280;
  int height = options.screenGiven() ? options.screenHeight : 720;
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Brindle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!window) return noDisplay(SDL_GetError());
  std::string error;
  auto device = eng::RenderDevice::createForWindow(window.get(), true, error);
  if (!device) {
    std::fprintf(stderr, "brindle: %s\n", error.c_str());
    return 1;
  }

  eng::EngineConfig windowConfig = config;
  windowConfig.screenWidth = device->width();
  windowConfig.screenHeight = device->height();
  eng::Engine engine(windowConfig);
  eng::SdlInput input(engine.input(), options.touch);
  auto pass = installDrawing(engine, *device, &input);
  if (auto modeError = applyServiceModes(options, engine); !modeError.empty()) engine.log().write(modeError);

  // The first picture comes first; the music is decoded after it (see AudioSystem's hold).
  eng::AudioSystem& audio = engine.extension<eng::AudioSystem>();
  audio.holdNewSounds();
  bool pictureShown = false;

  error = engine.loadSceneNow(options.scene.empty() ? std::string("0") : options.scene);
  if (!error.empty()) {
    std::fprintf(stderr, "brindle: %s\n", error.c_str());
    return 2;
  }

  // Paced whatever the renderer says of its vertical sync; with a real one the wait is
  // mostly nothing, since presenting already waited.
  WindowFullscreen fullscreen(window.get());
  FramePacer pacer;
  auto followDisplayRate = [&] {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.get());
    pacer.setRate(FramePacer::rateForDisplay(
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0));
  };
  followDisplayRate();
  long framesShown = 0;
  double firstPictureAt = 0;

  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool closing = false;
  // Taken again after every size event and once more before the frame, so the frame that
  // follows a resize or F11 is already laid out for the new size.
  auto followWindowSize = [&] {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    if (device->width() != engine.screenWidth() || device->height() != engine.screenHeight())
      tellRendererTheSize(window.get(), windowWidth, windowHeight);
    engine.setScreenSize(device->width(), device->height());
    input.setSizes(windowWidth, windowHeight, device->width(), device->height());
  };
  while (!closing && !engine.hasQuit()) {
    if (pictureShown) audio.endHold();
    followWindowSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) closing = true;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        fullscreen.toggle();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindowSize();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) followDisplayRate();
      input.handle(event);
    }
    if (closing) break;
    followWindowSize();

    Uint64 now = SDL_GetPerformanceCounter();
    double frameTime = std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond);
    last = now;
    engine.runFrame(frameTime, static_cast<double>(now - start) / ticksPerSecond);
    if (engine.hasQuit()) break;
    device->present();
    const double presentedAt = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    // Said once, for whoever times the start (bench/game_process).
    if (!pictureShown) {
      engine.log().write("Window: first picture shown");
      firstPictureAt = presentedAt;
    } else {
      ++framesShown;
    }
    pictureShown = true;
    if (options.until && engine.time().unscaledTime >= *options.until - 1e-9) break;
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.waitAfterFrame(presentedAt)));
  }
  // For whoever measures the frame rate (bench/window_frame_rate).
  if (framesShown > 0) {
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond - firstPictureAt;
    char line[96];
    std::snprintf(line, sizeof line, "Window: %ld frames in %.3f s after the first picture", framesShown, seconds);
    engine.log().write(line);
  }

  int status = 0;
  if (!options.screenshotFile.empty() && !engine.hasQuit()) {
    // The back buffer after a present is undefined, so the last frame is drawn once more.
    pass->drawFrame();
    error = device->savePng(options.screenshotFile);
    if (!error.empty()) {
      std::fprintf(stderr, "brindle: %s\n", error.c_str());
      status = 1;
    }
  }
  engine.quit();
  pass.reset();
  return status;
}

}  // namespace app

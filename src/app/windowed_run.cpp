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
#include "platform/core/session_bus.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_device.h"

namespace app {

namespace {

// A frame longer than this (the window dragged, the machine asleep) counts as this long,
// so the game does not jump.
constexpr double kLongestFrame = 0.1;

// SDL's first start, without a session bus launched for it on a desktop that has none.
bool startVideo() {
  const eng::NoSessionBusLaunch noLaunch;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

struct SdlSession {
  // Pads are welcome but not needed: without the controller layer the game plays on.
  SdlSession() : ok(startVideo()), pads(ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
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

// The window and the renderer drawing into it, over SDL's video; torn down in reverse.
struct WindowedDisplay {
  SdlSession sdl;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<eng::RenderDevice> device;
};

// Opens the window and its renderer; returns 0, or the exit status when there is no display.
int openDisplay(const CommandLineOptions& options, WindowedDisplay& display) {
  if (!display.sdl.ok) return noDisplay(SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing; a window there would
  // run unseen for ever.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") return noDisplay(("only the " + driver + " video driver").c_str());
  int width = options.screenGiven() ? options.screenWidth : 1280;
  int height = options.screenGiven() ? options.screenHeight : 720;
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  display.window.reset(
      SDL_CreateWindow("Brindle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!display.window) return noDisplay(SDL_GetError());
  auto made = eng::RenderDevice::createForWindow(display.window.get(), true);
  if (!made) {
    std::fprintf(stderr, "brindle: %s\n", made.message().c_str());
    return 1;
  }
  display.device = std::move(made).value();
  return 0;
}

eng::EngineConfig configForWindow(const eng::EngineConfig& config, const eng::RenderDevice& device) {
  eng::EngineConfig windowConfig = config;
  windowConfig.screenWidth = device.width();
  windowConfig.screenHeight = device.height();
  return windowConfig;
}

bool loadFirstScene(eng::Engine& engine, const CommandLineOptions& options) {
  const eng::Result<void> loaded = engine.loadSceneNow(options.scene.empty() ? std::string("0") : options.scene);
  if (loaded) return true;
  std::fprintf(stderr, "brindle: %s\n", loaded.message().c_str());
  return false;
}

// What the frames showed, for whoever measures the frame rate (bench/window_frame_rate).
struct FramesShown {
  long afterFirstPicture = 0;
  double firstPictureAt = 0;
  double endedAt = 0;
};

// The main loop: each frame follows the window's size, handles the events, runs the engine
// one frame of real time, presents and waits out the rest of the frame's period.
class FrameLoop {
 public:
  FrameLoop(WindowedDisplay& display, eng::Engine& engine, eng::SdlInput& input, eng::AudioSystem& audio)
      : display_(display), engine_(engine), input_(input), audio_(audio), fullscreen_(display.window.get()) {
    followDisplayRate();
    start_ = SDL_GetPerformanceCounter();
    last_ = start_;
  }

  FramesShown run(const CommandLineOptions& options) {
    while (!engine_.hasQuit()) {
      // The first picture comes first; the music is decoded after it (see AudioSystem's hold).
      if (pictureShown_) audio_.endHold();
      followWindowSize();
      if (!handleEvents()) break;
      followWindowSize();
      runOneFrame();
      if (engine_.hasQuit()) break;
      const double presentedAt = present();
      if (options.until && engine_.time().unscaledTime >= *options.until - 1e-9) break;
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.waitAfterFrame(presentedAt)));
    }
    shown_.endedAt = secondsSinceStart();
    return shown_;
  }

 private:
  double secondsSinceStart() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_;
  }

  // Paced whatever the renderer says of its vertical sync; with a real one the wait is
  // mostly nothing, since presenting already waited.
  void followDisplayRate() {
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(display_.window.get());
    pacer_.setRate(
        FramePacer::rateForDisplay(index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0));
  }

  // Taken again after every size event and once more before the frame, so the frame that
  // follows a resize or F11 is already laid out for the new size.
  void followWindowSize() {
    eng::RenderDevice& device = *display_.device;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(display_.window.get(), &windowWidth, &windowHeight);
    if (device.width() != engine_.screenWidth() || device.height() != engine_.screenHeight())
      tellRendererTheSize(display_.window.get(), windowWidth, windowHeight);
    engine_.setScreenSize(device.width(), device.height());
    input_.setSizes(windowWidth, windowHeight, device.width(), device.height());
  }

  // False once the window is closing: every event of this frame is still handled first.
  bool handleEvents() {
    bool closing = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) closing = true;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) fullscreen_.toggle();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindowSize();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) followDisplayRate();
      input_.handle(event);
    }
    return !closing;
  }

  void runOneFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frameTime = std::min(kLongestFrame, static_cast<double>(now - last_) / ticksPerSecond_);
    last_ = now;
    engine_.runFrame(frameTime, static_cast<double>(now - start_) / ticksPerSecond_);
  }

  // Returns when the picture was presented, in seconds since the loop began.
  double present() {
    display_.device->present();
    const double presentedAt = secondsSinceStart();
    // Said once, for whoever times the start (bench/game_process).
    if (!pictureShown_) {
      engine_.log().write("Window: first picture shown");
      shown_.firstPictureAt = presentedAt;
    } else {
      ++shown_.afterFirstPicture;
    }
    pictureShown_ = true;
    return presentedAt;
  }

  WindowedDisplay& display_;
  eng::Engine& engine_;
  eng::SdlInput& input_;
  eng::AudioSystem& audio_;
  WindowFullscreen fullscreen_;
  FramePacer pacer_;
  Uint64 start_ = 0;
  Uint64 last_ = 0;
  const double ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
  bool pictureShown_ = false;
  FramesShown shown_;
};

void reportFrameRate(eng::Engine& engine, const FramesShown& shown) {
  if (shown.afterFirstPicture <= 0) return;
  char line[96];
  std::snprintf(line, sizeof line, "Window: %ld frames in %.3f s after the first picture", shown.afterFirstPicture,
                shown.endedAt - shown.firstPictureAt);
  engine.log().write(line);
}

// Returns the exit status: 1 when the picture cannot be written.
int saveScreenshot(eng::Engine& engine, eng::RenderPass& pass, eng::RenderDevice& device, const std::string& file) {
  if (file.empty() || engine.hasQuit()) return 0;
  // The back buffer after a present is undefined, so the last frame is drawn once more.
  pass.drawFrame();
  const eng::Result<void> saved = device.savePng(file);
  if (saved) return 0;
  std::fprintf(stderr, "brindle: %s\n", saved.message().c_str());
  return 1;
}

}  // namespace

int runWindowedGame(const eng::EngineConfig& config, const CommandLineOptions& options) {
  WindowedDisplay display;
  if (const int status = openDisplay(options, display); status != 0) return status;

  eng::Engine engine(configForWindow(config, *display.device));
  eng::SdlInput input(engine.input(), options.touch);
  auto pass = installDrawing(engine, *display.device, &input);
  if (auto modeError = applyServiceModes(options, engine); !modeError.empty()) engine.log().write(modeError);

  // The first scene's sounds wait until the first picture is up.
  eng::AudioSystem& audio = engine.extension<eng::AudioSystem>();
  audio.holdNewSounds();
  if (!loadFirstScene(engine, options)) return 2;

  const FramesShown shown = FrameLoop(display, engine, input, audio).run(options);

  reportFrameRate(engine, shown);
  const int status = saveScreenshot(engine, *pass, *display.device, options.screenshotFile);
  engine.quit();
  pass.reset();
  return status;
}

}  // namespace app

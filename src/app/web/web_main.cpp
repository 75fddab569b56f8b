// The brindle page: the game in the browser's canvas, one frame per animation frame.
//
// The browser owns the loop: emscripten_set_main_loop calls frame() once per display refresh
// and main() returns to the page at once, so no frame ever blocks it. The canvas follows the
// window's size in CSS pixels; the picture and every screen value are in canvas pixels (CSS
// pixels times the device pixel ratio), as on a phone.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/drawing_setup.h"
#include "app/game_setup.h"
#include "platform/audio/audio_system.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_device.h"

namespace {

// A frame longer than this (the tab in the background) counts as this long.
constexpr double kLongestFrame = 0.1;
// The page mounts the browser's persistent storage here before the program starts (pre.js).
constexpr const char* kDataFolder = "/data";

struct Page {
  SDL_Window* window = nullptr;
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::SdlInput> input;
  std::unique_ptr<eng::RenderPass> pass;
  double start = 0, last = 0;
  bool pictureShown = false;
  int cssWidth = 0, cssHeight = 0;
  std::string sceneShown;
};

Page* page = nullptr;
bool backPressed = false;  // the back key is let go in the frame after it went down

// The window's size in CSS pixels; SDL makes the canvas that many times the pixel ratio.
void followWindowSize(Page& p) {
  int width = EM_ASM_INT({ return window.innerWidth; });
  int height = EM_ASM_INT({ return window.innerHeight; });
  if (width != p.cssWidth || height != p.cssHeight) {
    p.cssWidth = width;
    p.cssHeight = height;
    SDL_SetWindowSize(p.window, width, height);
  }
  p.engine->setScreenSize(p.device->width(), p.device->height());
  p.input->setSizes(width, height, p.device->width(), p.device->height());
}

void frame() {
  Page& p = *page;
  if (p.pictureShown) p.engine->extension<eng::AudioSystem>().endHold();
  followWindowSize(p);
  SDL_Event event;
  while (SDL_PollEvent(&event)) p.input->handle(event);
  if (backPressed) {
    p.engine->input().queueKey(eng::Key::Escape, false);
    backPressed = false;
  }
  const double now = emscripten_get_now() / 1000.0;
  const double frameTime = std::min(kLongestFrame, now - p.last);
  p.last = now;
  // The frame's own work, for the frame-cost figures the benchmark page reads.
  const double workStart = emscripten_get_now();
  p.engine->runFrame(frameTime, now - p.start);
  if (p.engine->hasQuit()) {
    // The game ended itself (its quit hooks have saved): the page keeps its last picture.
    emscripten_cancel_main_loop();
    p.engine->log().write("Page: the game has ended");
    return;
  }
  p.device->present();
  const double workMs = emscripten_get_now() - workStart;
  EM_ASM(
      {
        if (Module.onFrameWork) Module.onFrameWork($0);
      },
      workMs);
  // Said once per scene, for whoever follows the page (the browser tests).
  if (p.engine->activeSceneName() != p.sceneShown) {
    p.sceneShown = p.engine->activeSceneName();
    p.engine->log().write("Page: scene " + p.sceneShown);
  }
  if (!p.pictureShown) {
    p.engine->log().write("Window: first picture shown");
    EM_ASM({
      if (Module.onFirstPicture) Module.onFirstPicture();
    });
  }
  p.pictureShown = true;
}

}  // namespace

// The browser's back button or gesture (page.js): the back key, as on a phone.
extern "C" EMSCRIPTEN_KEEPALIVE void brindle_back() {
  if (!page || !page->engine || backPressed) return;
  page->engine->input().queueKey(eng::Key::Escape, true);
  backPressed = true;
}

// Loads a scene by name or build index at the end of the frame (the browser tests visit every
// scene this way).
extern "C" EMSCRIPTEN_KEEPALIVE void brindle_load_scene(const char* nameOrIndex) {
  if (page && page->engine && nameOrIndex) page->engine->loadScene(std::string_view(nameOrIndex));
}

int main() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "brindle: %s\n", SDL_GetError());
    return 1;
  }
  auto* p = new Page;  // lives as long as the page
  page = p;
  app::CommandLineOptions options;
  options.dataDir = kDataFolder;
  eng::EngineConfig config;
  if (std::string error = app::engineConfigFrom(options, config); !error.empty()) {
    std::fprintf(stderr, "brindle: %s\n", error.c_str());
    return 1;
  }
  p->cssWidth = EM_ASM_INT({ return window.innerWidth; });
  p->cssHeight = EM_ASM_INT({ return window.innerHeight; });
  p->window =
      SDL_CreateWindow("Brindle", 0, 0, p->cssWidth, p->cssHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!p->window) {
    std::fprintf(stderr, "brindle: %s\n", SDL_GetError());
    return 1;
  }
  auto made = eng::RenderDevice::createForWindow(p->window, true);
  if (!made) {
    std::fprintf(stderr, "brindle: %s\n", made.message().c_str());
    return 1;
  }
  p->device = std::move(made).value();
  config.canQuit = false;  // a page cannot close its own tab
  config.screenWidth = p->device->width();
  config.screenHeight = p->device->height();
  p->engine = std::make_unique<eng::Engine>(config);
  p->input = std::make_unique<eng::SdlInput>(p->engine->input());
  // A phone or tablet when the primary pointer is a finger.
  p->engine->input().setMobile(EM_ASM_INT({ return matchMedia("(pointer: coarse)").matches ? 1 : 0; }) != 0);
  p->pass = app::installDrawing(*p->engine, *p->device, p->input.get());
  p->engine->extension<eng::AudioSystem>().holdNewSounds();
  // The page's address may name the first scene (?scene=Level_1), as --scene does on the desktop.
  char* asked = reinterpret_cast<char*>(static_cast<std::uintptr_t>(EM_ASM_INT({
    const scene = new URLSearchParams(location.search).get("scene") || "0";
    const size = lengthBytesUTF8(scene) + 1;
    const text = _malloc(size);
    stringToUTF8(scene, text, size);
    return text;
  })));
  const std::string firstScene = asked ? asked : "0";
  std::free(asked);
  if (eng::Result<void> loaded = p->engine->loadSceneNow(firstScene); !loaded) {
    std::fprintf(stderr, "brindle: %s\n", loaded.message().c_str());
    return 2;
  }
  p->start = p->last = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}

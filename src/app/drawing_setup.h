#pragma once
// The one place where a run's drawing is put together, for the window and for headless
// pictures alike: the world pass, then the layers drawn on top of it. The user interface
// adds its overlay (and, in a window, its listener for typed text) here.
#include <memory>

#include "platform/core/engine.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"

namespace app {

// A pass over device that draws after every frame of engine. windowInput is the window's
// event mapping, or none for a headless run.
std::unique_ptr<eng::RenderPass> installDrawing(eng::Engine& engine, eng::RenderDevice& device,
                                                eng::SdlInput* windowInput);

}  // namespace app

#pragma once
// The one place where a run's drawing is put together, for the window and for headless
// pictures alike: the world pass, then the layers drawn on top of it (the user interface
// adds its overlay here).
#include <memory>

#include "platform/core/engine.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"

namespace app {

// A pass over device that draws after every frame of engine.
std::unique_ptr<eng::RenderPass> installDrawing(eng::Engine& engine, eng::RenderDevice& device);

}  // namespace app

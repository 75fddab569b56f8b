#pragma once
// Puts the user interface on top of a render pass: after the world, every frame, the
// canvases of the engine are drawn on the pass's device.
#include "platform/core/engine.h"
#include "platform/render/render_pass.h"

namespace eng {

void addUserInterfaceOverlay(RenderPass& pass, Engine& engine);

}  // namespace eng

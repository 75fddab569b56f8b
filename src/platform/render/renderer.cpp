#include "platform/render/renderer.h"

namespace eng {

Renderer::~Renderer() = default;

}  // namespace eng

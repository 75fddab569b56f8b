/*
 * Orders renderers by their object's z unless a subclass overrides depth.
 */
#include "platform/render/renderer.h"

#include "platform/core/transform.h"

namespace eng {

Renderer::~Renderer() = default;

float Renderer::depth() const { return transform().position().z; }

}  // namespace eng

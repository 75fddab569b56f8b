#pragma once
// Draws the mesh of the MeshFilter on its object (with SDL_RenderGeometry), in the
// object's frame, each vertex's colour times the material's colour. Nothing without a
// filter.
#include <vector>

#include "platform/render/material.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
 public:
  Material material;

  void draw(RenderFrame& frame) override;

 private:
  std::vector<WorldVertex> vertices_;
  const void* reportedInvalid_ = nullptr;
};

}  // namespace eng

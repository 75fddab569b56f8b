#pragma once
// Draws the mesh of the MeshFilter on its object (with SDL_RenderGeometry), in the
// object's frame, each vertex's colour times the material's colour. Nothing without a
// filter. A row of columns in one colour (column_mesh.h) is drawn as one rectangle and one
// strip; while the mesh stands still on the screen, what to draw is not worked out again.
#include <optional>
#include <vector>

#include "platform/render/column_mesh.h"
#include "platform/render/material.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
 public:
  Material material;

  void draw(RenderFrame& frame) override;

 private:
  void drawColumns(RenderFrame& frame);

  std::vector<ScreenVertex> screen_;
  std::vector<ScreenVertex> lastScreen_;  // what columns_ and the strip were made from
  std::size_t lastIndexCount_ = 0;
  std::optional<ColumnMesh> columns_;
  float stripBottom_ = 0;
  std::vector<ScreenVertex> strip_;
  std::vector<int> stripIndices_;
  const void* reportedInvalid_ = nullptr;
};

}  // namespace eng

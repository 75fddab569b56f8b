/*
 * Turns the mesh of the object's MeshFilter into screen vertices every time it is drawn, then
 * draws them either as plain triangles or, where findColumns recognises a row of columns, as a
 * rectangle and a strip. The column result is kept between draws and worked out again when the
 * comparison with the previous screen vertices or index count fails.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/color_math.h"
#include "platform/render/mesh_filter.h"

namespace eng {

ENG_KIND(MeshRenderer) {
  k.field("material", &MeshRenderer::material);
  k.field("sortingOrder", &Renderer::sortingOrder);
}

void MeshRenderer::draw(RenderFrame& frame) {
  MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  if (!filter) return;
  const Mesh& mesh = filter->mesh;
  if (!mesh.isValid()) {
    // One line for a run of invalid draws, not one a frame. A valid draw clears the pointer, so a
    // mesh that breaks again is reported again.
    if (reportedInvalid_ != &mesh)
      Engine::current().log().write("MeshRenderer: the mesh of \"" + gameObject().name +
                                    "\" names a vertex it does not have; not drawn");
    reportedInvalid_ = &mesh;
    return;
  }
  reportedInvalid_ = nullptr;
  const Transform& t = transform();
  screen_.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // The colour list may be shorter than the vertex list; the vertices beyond it are white.
    Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    screen_[i] =
        ScreenVertex{frame.toScreen(t.transformPoint(mesh.vertices[i].xy())), multiply(c, material.color), {0, 0}};
  }
  auto same = [](const ScreenVertex& a, const ScreenVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
  };
  // These are screen positions and final colours, so moving the object or tinting the material
  // also forces a rebuild. The four-iterator std::equal is false for lists of different length.
  bool unchanged = lastIndexCount_ == mesh.triangles.size() &&
                   std::equal(screen_.begin(), screen_.end(), lastScreen_.begin(), lastScreen_.end(), same);
  if (!unchanged) {
    columns_ = findColumns(screen_, mesh.triangles);
    // Without columns the old strip stays in its buffers, which does no harm as drawColumns runs
    // only when columns_ is set.
    if (columns_) {
      stripBottom_ = columnStripBottom(*columns_);
      buildColumnStrip(*columns_, stripBottom_, strip_, stripIndices_);
    }
    lastScreen_ = screen_;
    lastIndexCount_ = mesh.triangles.size();
  }
  if (columns_)
    drawColumns(frame);
  else
    frame.device().drawTriangles(screen_, mesh.triangles);
}

void MeshRenderer::drawColumns(RenderFrame& frame) {
  const ColumnMesh& c = *columns_;
  float left = std::round(c.tops.front().x), right = std::round(c.tops.back().x);
  float bottom = std::round(c.base);
  // The rectangle fills from the rounded base to stripBottom_: a base of 100.4 and a strip bottom
  // of 140 give a height of 40 from 100.
  if (stripBottom_ > bottom && right > left)
    frame.device().fillRect({left, bottom, right - left, stripBottom_ - bottom}, c.color);
  if (!stripIndices_.empty()) frame.device().drawTriangles(strip_, stripIndices_);
}

}  // namespace eng

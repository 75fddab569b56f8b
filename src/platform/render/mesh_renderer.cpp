#include "platform/render/mesh_renderer.h"

#include "platform/core/engine.h"
#include "platform/render/color_math.h"
#include "platform/render/mesh_filter.h"

namespace eng {

ENG_KIND(MeshRenderer) {
  k.field("material", &MeshRenderer::material);
  k.field("sortingOrder", &Renderer::sortingOrder);
}

void MeshRenderer::draw(RenderFrame& frame) {
  MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter) return;
  const Mesh& mesh = filter->mesh;
  if (!mesh.isValid()) {
    if (reportedInvalid_ != &mesh) Engine::current().log().write("MeshRenderer: the mesh of \"" + gameObject().name + "\" names a vertex it does not have; not drawn");
    reportedInvalid_ = &mesh;
    return;
  }
  reportedInvalid_ = nullptr;
  const Transform& t = transform();
  vertices_.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    vertices_[i] = WorldVertex{t.transformPoint(mesh.vertices[i].xy()), multiply(c, material.color), {0, 0}};
  }
  frame.drawTriangles(vertices_, mesh.triangles);
}

}  // namespace eng

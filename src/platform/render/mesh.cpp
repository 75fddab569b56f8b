/*
 * Maintains the data derived from a mesh's vertices and converts meshes to and from JSON. Normals
 * and bounds do not follow edits to the vertices by themselves; the recalculate methods must be
 * called after a change. Loading does so itself, once the triangles and colours have been checked.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace eng {

void Mesh::clear() {
  vertices.clear();
  triangles.clear();
  colors.clear();
  normals.clear();
  bounds_ = {};
}

void Mesh::recalculateNormals() { normals.assign(vertices.size(), Vec3{0, 0, -1}); }

void Mesh::recalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from the first vertex rather than from zero keeps the origin out of the box: x values
  // 2 and 4 give 2 to 4, not 0 to 4.
  Vec3 lo = vertices.front(), hi = vertices.front();
  for (const Vec3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

// With four vertices the indices 0 to 3 pass and 4 or -1 fails. A mesh without triangles is valid.
bool Mesh::isValid() const {
  if (triangles.size() % 3 != 0) return false;
  return std::all_of(triangles.begin(), triangles.end(),
                     [this](int i) { return i >= 0 && i < static_cast<int>(vertices.size()); });
}

// Normals and bounds are not written; load works them out again.
Json FieldCodec<Mesh>::save(const Mesh& m, const RefWriter& w) {
  Json out{{"vertices", FieldCodec<std::vector<Vec3>>::save(m.vertices, w)}, {"triangles", m.triangles}};
  if (!m.colors.empty()) out["colors"] = FieldCodec<std::vector<Color>>::save(m.colors, w);
  return out;
}

Result<void> FieldCodec<Mesh>::load(Mesh& m, const Json& j, RefResolver& r) {
  if (!j.is_object())
    return Error{"expected a mesh {\"vertices\": [...], \"triangles\": [...]}, got " + jsonTypeName(j)};
  // Everything is read into a separate mesh and moved into m at the end, so a failed load leaves m
  // untouched.
  Mesh loaded;
  for (auto it = j.begin(); it != j.end(); ++it) {
    Result<void> read;
    if (it.key() == "vertices")
      read = FieldCodec<std::vector<Vec3>>::load(loaded.vertices, it.value(), r);
    else if (it.key() == "triangles")
      read = FieldCodec<std::vector<int>>::load(loaded.triangles, it.value(), r);
    else if (it.key() == "colors")
      read = FieldCodec<std::vector<Color>>::load(loaded.colors, it.value(), r);
    else
      return Error{"unknown mesh key \"" + it.key() + "\""};
    if (!read) return read;
  }
  // isValid tests this as well; asking first gives broken triples their own message.
  if (loaded.triangles.size() % 3 != 0) return Error{"\"triangles\" must hold whole triples of vertex indices"};
  if (!loaded.isValid()) return Error{"a triangle names a vertex the mesh does not have"};
  if (!loaded.colors.empty() && loaded.colors.size() != loaded.vertices.size())
    return Error{"\"colors\" must give one colour for each vertex"};
  loaded.recalculateNormals();
  loaded.recalculateBounds();
  m = std::move(loaded);
  return {};
}

}  // namespace eng

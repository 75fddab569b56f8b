#pragma once
// Triangles over a list of vertices, in the frame of the object that draws them. Each
// triple of `triangles` names three vertices; a triangle naming a vertex that does not
// exist makes the whole mesh draw nothing (and logs one line when drawn), as a half mesh
// would only hide the mistake. Vertex colours are optional: without them every vertex is
// white. z of the vertices is kept but not drawn.
//
// Scene files write it as {"vertices": [[x, y], ...], "triangles": [0, 1, 2, ...],
// "colors": ["#ffffff", ...]}.
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace eng {

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;
  std::vector<Vec3> normals;

  void clear();
  // A flat mesh faces the camera: every normal is (0, 0, -1).
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  // Whether every triangle names existing vertices (and there are whole triples only).
  bool isValid() const;
  bool operator==(const Mesh&) const = default;

 private:
  Bounds bounds_;
};

template <>
struct FieldCodec<Mesh> {
  static Json save(const Mesh& m, const RefWriter&);
  static Result<void> load(Mesh& m, const Json& j, RefResolver&);
  static void copy(Mesh& d, const Mesh& s, const CloneMap&) { d = s; }
};

}  // namespace eng

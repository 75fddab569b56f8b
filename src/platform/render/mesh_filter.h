#pragma once
// Holds the mesh that a mesh renderer on the same object draws.
#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace eng {

class MeshFilter : public Component {
 public:
  Mesh mesh;
};

}  // namespace eng

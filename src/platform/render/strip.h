#pragma once
// Turns a polyline with a width and colour at each point into triangles (a ribbon), for
// line and trail renderers. Corners are mitred, with the mitre capped at four times the
// half width so sharp turns do not shoot out spikes. Points closer than a thousandth of a
// unit to the previous one are skipped.
#include <vector>

#include "platform/render/render_frame.h"

namespace eng {

struct StripPoint {
  Vec2 position;
  float width = 0;
  Color color;
};

void buildStrip(const std::vector<StripPoint>& points, bool loop, std::vector<WorldVertex>& vertices,
                std::vector<int>& indices);

}  // namespace eng

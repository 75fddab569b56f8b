#pragma once
// Turns a polyline with a width and colour at each point into triangles (a ribbon), for
// line and trail renderers. Corners are mitred, with the mitre capped at four times the
// half width so sharp turns do not shoot out spikes. Points closer than a thousandth of a
// unit to the previous one are skipped.
#include <functional>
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

// Leaves out the points of an open line that lie within `tolerance` of the straight line
// through the points kept around them and have the same width and colour as its ends:
// a line of a thousand nearly straight points draws as the few segments that show.
void thinStripPoints(std::vector<StripPoint>& points, float tolerance);

// The indices of the points of a polyline to keep so that every point left out lies within
// `tolerance` of the segment between the kept points around it; mayDrop(i) says whether
// point i may be left out at all. The first and last points are always kept. One pass:
// the directions from the last kept point that pass near every point since are narrowed
// as the run grows, and a point outside them starts a new run.
void keepBends(const std::vector<Vec2>& points, float tolerance, const std::function<bool(std::size_t)>& mayDrop,
               std::vector<std::size_t>& kept);

}  // namespace eng

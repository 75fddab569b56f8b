#pragma once
// A mesh that is a row of columns standing on one level base (a body of water, a terrain
// profile): quads side by side, each with upright left and right edges on the screen,
// sharing one bottom. The software renderer fills triangles through their bounding boxes,
// so a thousand thin columns cost milliseconds; the same picture is one rectangle under
// the lowest top and one strip along the tops, with tops that lie within a quarter pixel
// of a straight line left out of the strip.
#include <optional>
#include <vector>

#include "platform/render/render_device.h"

namespace eng {

struct ColumnMesh {
  float base = 0;          // the bottom, screen y (y up)
  std::vector<Vec2> tops;  // left to right: the top of every column edge, screen pixels
  Color color;
};

// The columns of these screen-space triangles when they are such a mesh in one colour
// (pairs of triangles in order, each pair one column), or none.
std::optional<ColumnMesh> findColumns(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices);

// Screen triangles of the strip above the rectangle (base .. lowest top): the tops thinned
// to those more than a quarter pixel off a straight line.
void buildColumnStrip(const ColumnMesh& columns, float stripBottom, std::vector<ScreenVertex>& vertices,
                      std::vector<int>& indices);

// The lowest top, on a whole pixel row so that the rectangle and the strip meet without a
// seam.
float columnStripBottom(const ColumnMesh& columns);

}  // namespace eng

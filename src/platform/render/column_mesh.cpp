/*
 * Recognises a triangle mesh that is a row of columns on one base, and rebuilds the part along its
 * tops with fewer triangles. findColumns turns each group of six indices into a column and chains
 * the columns left to right into a list of tops. columnStripBottom then picks the height where the
 * plain rectangle ends, and buildColumnStrip makes the triangles above it.
 */
#include "platform/render/column_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/strip.h"

namespace eng {

namespace {

constexpr float kTolerance = 0.25f;  // pixels

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The column of one pair of triangles: its bottom-left, top-left, bottom-right and top-right
// corners, when the pair's four corners form one.
struct Column {
  Vec2 bottomLeft, topLeft, bottomRight, topRight;
};

// Collects the distinct indices of the six, which must be exactly four: 0, 1, 2, 1, 3, 2 passes,
// while two triangles that share no indices fail at the fifth.
std::optional<Column> columnOf(const std::vector<ScreenVertex>& v, const int* six) {
  std::array<int, 4> corners{};
  int count = 0;
  for (int k = 0; k < 6; ++k) {
    if (std::find(corners.begin(), corners.begin() + count, six[k]) != corners.begin() + count) continue;
    if (count == 4) return std::nullopt;
    corners[static_cast<std::size_t>(count++)] = six[k];
  }
  if (count != 4) return std::nullopt;
  std::array<Vec2, 4> p{};
  for (std::size_t k = 0; k < 4; ++k) p[k] = v[static_cast<std::size_t>(corners[k])].position;
  // Ordering by x and then y puts the left edge first and the lower corner of each edge before the
  // upper, y being up. The exact comparisons below reject a slanted edge or an uneven base.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  Column c{p[0], p[1], p[2], p[3]};
  bool upright = c.bottomLeft.x == c.topLeft.x && c.bottomRight.x == c.topRight.x && c.bottomLeft.x < c.bottomRight.x;
  bool levelBase = c.bottomLeft.y == c.bottomRight.y && c.topLeft.y > c.bottomLeft.y && c.topRight.y > c.bottomRight.y;
  if (!upright || !levelBase) return std::nullopt;
  return c;
}

}  // namespace

std::optional<ColumnMesh> findColumns(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  if (indices.size() < 6 || indices.size() % 6 != 0) return std::nullopt;
  ColumnMesh mesh;
  mesh.color = vertices[static_cast<std::size_t>(indices[0])].color;
  for (int i : indices)
    if (!sameColor(vertices[static_cast<std::size_t>(i)].color, mesh.color)) return std::nullopt;
  for (std::size_t q = 0; q < indices.size(); q += 6) {
    auto c = columnOf(vertices, indices.data() + q);
    if (!c) return std::nullopt;
    if (q == 0) {
      mesh.base = c->bottomLeft.y;
      // The first column adds both of its tops and each later one just its right top, so three
      // columns give four tops.
      mesh.tops.push_back(c->topLeft);
    } else if (c->bottomLeft.y != mesh.base || c->topLeft.x != mesh.tops.back().x ||
               c->topLeft.y != mesh.tops.back().y) {
      return std::nullopt;  // not standing next to the column before it, on the same base
    }
    mesh.tops.push_back(c->topRight);
  }
  return mesh;
}

float columnStripBottom(const ColumnMesh& columns) {
  float lowest = columns.tops.front().y;
  for (Vec2 t : columns.tops) lowest = std::min(lowest, t.y);
  // A lowest top of 12.6 gives 12, but a base of 12.3 would raise that to 12.3, so the strip does
  // not reach below the mesh. The list of tops must not be empty.
  return std::max(columns.base, std::floor(lowest));
}

void buildColumnStrip(const ColumnMesh& columns, float stripBottom, std::vector<ScreenVertex>& vertices,
                      std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  const std::vector<Vec2>& tops = columns.tops;
  std::vector<std::size_t> keptAt;
  keepBends(
      tops, kTolerance, [](std::size_t) { return true; }, keptAt);
  std::vector<Vec2> kept;
  kept.reserve(keptAt.size());
  for (std::size_t i : keptAt) kept.push_back(tops[i]);
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    Vec2 a = kept[k], b = kept[k + 1];
    if (a.y <= stripBottom && b.y <= stripBottom) continue;  // nothing above the rectangle here
    int first = static_cast<int>(vertices.size());
    vertices.push_back({{a.x, stripBottom}, columns.color, {0, 0}});
    vertices.push_back({a, columns.color, {0, 0}});
    vertices.push_back({{b.x, stripBottom}, columns.color, {0, 0}});
    vertices.push_back({b, columns.color, {0, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
  }
}

}  // namespace eng

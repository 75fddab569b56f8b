#pragma once
// How alike two levels' layouts are. Each level becomes a terrain raster on a 0.25-unit grid
// over the camera's view: the cells whose centres lie in a still solid collider tagged
// "Ground" (the room's outer walls, ceiling and floor left out) or in still thorns (colliders
// tagged "Enemy" that do not move), as they stand in the first frame; an edge collider fills
// the cells it passes through. The overlap of two rasters is their intersection over union,
// the best over mirroring left to right and shifts of up to 2 units across and 1 unit up or
// down. Two levels are near-copies when, under one such transform, the overlap is at least
// 0.55 and the creature's start and the finish each lie within 2 units of the other level's.
#include <string>
#include <vector>

#include "level_layout.h"

namespace level_check {

inline constexpr double kCell = 0.25;
inline constexpr double kNearCopyOverlap = 0.55;
inline constexpr double kNearCopyDistance = 2;

struct Raster {
  int columns = 0, rows = 0;
  Box view;
  std::vector<unsigned char> cells;  // row by row from the bottom, 1 = solid
  bool at(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns && row < rows &&
           cells[static_cast<std::size_t>(row * columns + column)];
  }
};

Raster terrainRaster(const LevelLayout& layout);

struct Likeness {
  double overlap = 0;      // the best intersection over union of any transform
  bool nearCopy = false;   // a transform with the overlap and matching start and finish
  double copyOverlap = 0;  // the best overlap among the transforms that make it a near-copy
  bool mirrored = false;   // of that transform
  double shiftX = 0, shiftY = 0;
};

// `b` is mirrored and shifted onto `a`.
Likeness likeness(const LevelLayout& a, const Raster& ra, const LevelLayout& b, const Raster& rb);

}  // namespace level_check

#pragma once
// Rectangles of the user interface. Canvas units are reference pixels of the canvas;
// screen rectangles are in screen pixels. Both have the origin at the bottom left, y up.
#include <array>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace eng {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool operator==(const UiRect&) const = default;
};

// Maps an object's local units to screen pixels: screen = origin + scale * local. Scales
// of the objects on the way down multiply into it; rotations of UI objects are not drawn.
struct UiFrame {
  Vec2 origin;
  Vec2 scale{1, 1};

  Vec2 apply(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
  UiRect apply(const UiRect& r) const {
    Vec2 a = apply(r.min());
    return {a.x, a.y, r.width * scale.x, r.height * scale.y};
  }
  // The frame of a child scaled by `s` about the point `pivot` of this frame's local space.
  UiFrame scaledAbout(Vec2 pivot, Vec2 s) const {
    return {{origin.x + scale.x * pivot.x * (1 - s.x), origin.y + scale.y * pivot.y * (1 - s.y)},
            {scale.x * s.x, scale.y * s.y}};
  }
};

// Where text sits in its rectangle, and where a layout group puts its children.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr bool named = true;
  static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalShare(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 bottom, 0.5 middle, 1 top.
inline float verticalShare(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng

#pragma once
// The root of a piece of user interface, drawn over the world and scaled with the screen.
//
// Its objects are laid out in canvas units on a rectangle the shape of the screen: the
// screen's size divided by the scale factor, which blends (in log space) the width ratio
// and the height ratio of screen to reference by `matchWidthOrHeight` (0 follows the width,
// 1 the height). Anchored to the edges and corners, one layout serves 4:3, 16:9 and
// 19.5:9 screens.
//
// A disabled canvas draws nothing and takes no clicks; its objects stay active, so finds
// still see them. Canvases are drawn by `sortingOrder`, then in scene order; a canvas under
// another canvas is part of it and only adds its own enabled flag.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  void Awake() override;

  // Screen pixels per canvas unit on a screen of this size.
  float scaleFactor(int screenWidth, int screenHeight) const;
  // Whether no other canvas is above it in the hierarchy.
  bool isRoot() const;
};

}  // namespace eng

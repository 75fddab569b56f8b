#pragma once
// Shows where a creature is while it is above the top or beyond a side of the screen: a
// small marker at that edge, at the creature's height or across position, with how far
// outside the picture it is ("7 m", in world units). One marker per creature of the level,
// copied from a template on the marker canvas and tinted with the creature's colour.
// Below the bottom there is nothing to show: a creature never stays there.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class Canvas;
}

namespace brindle {

class PlayerController;

class OffscreenMarker : public eng::Component {
 public:
  // An inactive child of the canvas: an image of the creature and a text for the distance.
  eng::Ref<eng::GameObject> markerTemplate;
  // Canvas units between the marker's centre and the screen edge: half its size keeps it whole.
  float edgeMargin = 60;

  void Start() override;
  void Update() override;

  // The creature's marker, or none.
  eng::GameObject* markerFor(const PlayerController& creature) const;

 private:
  struct Marked {
    eng::Ref<PlayerController> creature;
    eng::Ref<eng::GameObject> marker;
  };
  void place(const Marked& marked, const eng::Canvas& canvas);
  std::vector<Marked> marked_;
};

}  // namespace brindle

#pragma once
// What the in-level stars tell the player beyond their count: the star the next shot would
// break trembles over a red glow (its child "Warning"), and once the level is won the
// whole display goes, so the win screen is the one count of leaves on the screen.
#include "platform/core/component.h"

namespace brindle {

class StarsBroken;

class StarsDisplay : public eng::Component {
 public:
  // Degrees either way and shakes a second of the marked star's tremble.
  static constexpr float kTrembleDegrees = 12;
  static constexpr float kTrembleRate = 1.5f;

  void Update() override;

  // The star the next shot would break, 0 to 2, or -1 when the next shot breaks none.
  int markedStar() const { return marked_; }

 private:
  void mark(StarsBroken& stars, int index);
  int marked_ = -1;
};

}  // namespace brindle

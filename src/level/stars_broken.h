#pragma once
// The three stars shown during play, which break one by one as the shots pass the leaf
// thresholds, so the player sees what a win would award.
#include <array>

#include "platform/core/component.h"

namespace brindle {

class StarsBroken : public eng::Component {
 public:
  std::array<eng::Ref<eng::GameObject>, 3> starsImage;
  // The pieces of each star, inactive until it breaks.
  std::array<eng::Ref<eng::GameObject>, 3> brokenStars;
  // Intact stars left; only falls.
  int counter = 3;

  // Called after every single-player shot with the new shot count; breaks at most one star.
  void CheckStars(int shoots);
  // Breaks the last intact star.
  void DropStar();
};

}  // namespace brindle

#pragma once
// Keeps the win panel clear of a forest god freed in the level, so the god the player just
// saved stands beside the panel instead of behind it. While the win screen shows, the
// panel and everything on it move sideways by the least distance that clears the god's
// picture, to the side with room, and never past the screen's edges.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brindle {

class WinPanelPlacement : public eng::Component {
 public:
  // Canvas units kept between the panel and the god, and between the panel and the edge.
  static constexpr float kGap = 24;

  void Start() override;
  void Update() override;

  // Canvas units the panel is moved by now (negative: to the left).
  float shift() const { return shift_; }

 private:
  std::vector<eng::Vec3> homes_;
  float shift_ = 0;
};

}  // namespace brindle

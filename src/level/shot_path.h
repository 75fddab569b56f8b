#pragma once
// Leaves the path of the creature's last shot on screen as faint dots until the next shot,
// so the player can see where the last aim went and adjust the next one. Dots are laid a
// fixed distance apart while the creature moves after a shot (a portal's jump leaves a gap,
// never a line through a wall); a death ends the path where the creature died. The
// preference "ShotPathOn" (default 1) set to 0 turns the dots off.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brindle {

class PlayerController;
class PlayerCollider;

class ShotPath : public eng::Component {
 public:
  // World units between two dots.
  float dotSpacing = 0.5f;
  // A path longer than this many dots keeps its first ones only.
  int maxDots = 150;
  float dotSize = 0.25f;
  eng::Color dotColor{1, 1, 1, 0.7f};
  int sortingOrder = 3;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  int dotCount() const { return static_cast<int>(dots_.size()); }
  // Where the dots lie, oldest first.
  std::vector<eng::Vec2> dotPositions() const;

 private:
  void clearDots();
  void layDot(eng::Vec2 at);

  bool enabledByPlayer_ = true;
  eng::Ref<PlayerController> controller_;
  eng::Ref<PlayerCollider> body_;
  int shotsSeen_ = 0;
  bool recording_ = false;
  eng::Vec2 lastDot_;
  // The dots live in the world, not under the creature, so they stay where they were laid.
  std::vector<eng::Ref<eng::GameObject>> dots_;
};

}  // namespace brindle

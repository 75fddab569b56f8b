#pragma once
// When a shot is over, as the solver judges it: the creature has won or died; or it has been
// ready to shoot for a whole second while it and everything that touches or carries it stood
// still, with nothing left to come for those objects (a burning lid's dissolve, a plank's
// break, a timed call or step routine of theirs, a delayed destroy); or, whatever happens,
// 20 s after the shot. Bodies that move on a path for ever (patrols, saws, spinning bars)
// count only while they touch the creature.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng
namespace brindle {
class PlayerCollider;
class PlayerController;
}  // namespace brindle

namespace solver {

inline constexpr int kRestFrames = 60;            // one second at 60 frames a second
inline constexpr long kShotFrameLimit = 20 * 60;  // frames after the release
inline constexpr double kWallHeight = 1.5;        // a side contact taller than this is a wall

// A wall beside a resting creature: a collider touching its side, taller than kWallHeight.
struct WallContact {
  std::string wall;   // the wall's object path
  double height = 0;  // of the wall's bounds
};

class ShotEnd {
 public:
  ShotEnd(brindle::PlayerController& controller, brindle::PlayerCollider& collider)
      : controller_(controller), collider_(collider) {}

  // Looks at the world after one frame; true once the creature has rested for kRestFrames.
  bool restedAfter(eng::Engine& engine);
  // The walls the creature touches now.
  std::vector<WallContact> wallsTouched() const;

 private:
  struct Pose {
    eng::Vec3 position;
    float rotation = 0;
  };
  bool stillAndSettled(eng::Engine& engine);

  brindle::PlayerController& controller_;
  brindle::PlayerCollider& collider_;
  std::unordered_map<const eng::GameObject*, Pose> lastPoses_;
  int restFrames_ = 0;
};

}  // namespace solver

// The aim's arithmetic on its own: the force of a swipe, and the velocity and arrow angle of
// a drag in both controls. Expected values come from the geometry (a 3-4-5 drag is
// 53.130102 degrees from the horizontal), not from the functions under test.
#include "level/aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using brindle::Aim;
using brindle::aimAlong;
using brindle::swipeForce;
using eng::Vec2;

std::string describe(Vec2 drag, bool inverted) {
  return "drag " + std::to_string(drag.x) + "," + std::to_string(drag.y) + (inverted ? " inverted" : " normal");
}

// Degrees from a to b, folded into -180 to 180.
float turnBetween(float a, float b) {
  float turn = std::fmod(b - a, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

TEST(Aim, TheSwipeForceGrowsWithTheDragUpToTheLengthForFullForce) {
  struct Case {
    Vec2 drag;
    float maxSwipeLengthPixel, maximumJumpForce;
    float swipe, force;
  };
  const Case cases[] = {
      {{0, 0}, 333, 20, 0, 0},
      {{0, -50}, 333, 20, 50, 3.003003f},  // 20 * 50 / 333, just over the minimum of 3
      {{0, 49}, 333, 20, 49, 2.942943f},
      {{30, -40}, 333, 20, 50, 3.003003f},  // the length, not a component, counts
      {{333, 0}, 333, 20, 333, 20},
      {{600, -800}, 333, 20, 333, 20},  // 1000 pixels, capped
      {{-200, 0}, 240, 10, 200, 8.333333f},
      {{0, 0.5f}, 1, 20, 0.5f, 10},  // a tiny screen's one-pixel swipe
  };
  for (const Case& c : cases) {
    const brindle::SwipeForce got = swipeForce(c.drag, c.maxSwipeLengthPixel, c.maximumJumpForce);
    EXPECT_NEAR(got.swipe, c.swipe, 1e-4) << describe(c.drag, false);
    EXPECT_NEAR(got.force, c.force, 1e-5) << describe(c.drag, false);
  }
}

TEST(Aim, EachQuadrantSetsTheVelocityAndTheArrowInBothControls) {
  struct Case {
    Vec2 drag;
    float force;
    bool inverted;
    float previousArrowAngle;
    float alpha;
    Vec2 velocity;
    float arrowAngle, arrowRotation;
  };
  const Case cases[] = {
      // Normal control flies against the drag: the way the finger moved, towards the pointer.
      // Rows two by two are mirror images left and right.
      {{-30, -40}, 10, false, 7, 53.130102f, {6, 8}, -36.869898f, -36.869898f},
      {{30, -40}, 10, false, 7, 53.130102f, {-6, 8}, 36.869898f, 36.869898f},
      {{30, 40}, 10, false, 7, 53.130102f, {-6, -8}, 143.130102f, 143.130102f},
      {{-30, 40}, 10, false, 7, 53.130102f, {6, -8}, 216.869898f, 216.869898f},
      // Inverted control flies along the drag; the arrow turns by the negated angle.
      {{-30, -40}, 10, true, 7, 53.130102f, {-6, -8}, 216.869898f, -216.869898f},
      {{30, -40}, 10, true, 7, 53.130102f, {6, -8}, 143.130102f, -143.130102f},
      {{30, 40}, 10, true, 7, 53.130102f, {6, 8}, 36.869898f, -36.869898f},
      {{-30, 40}, 10, true, 7, 53.130102f, {-6, 8}, 323.130102f, -323.130102f},
      // Other angles and forces.
      {{-40, -30}, 20, false, 7, 36.869898f, {16, 12}, -53.130102f, -53.130102f},
      {{5, -5}, 2, true, 7, 45, {1.4142136f, -1.4142136f}, 135, -135},
      {{-30, -40}, 0, false, 7, 53.130102f, {0, 0}, -36.869898f, -36.869898f},  // no force, still turned
      // Close to the axes: the angles near their ends of 0 and 90 degrees.
      {{-10000, -1}, 10, false, 7, 0.0057296f, {10, 0.001f}, -89.994270f, -89.994270f},
      {{1, 10000}, 10, true, 7, 89.994270f, {0.001f, 10}, 0.0057296f, -0.0057296f},
  };
  for (const Case& c : cases) {
    const Aim got = aimAlong(c.drag, c.force, c.inverted, c.previousArrowAngle);
    const std::string label = describe(c.drag, c.inverted);
    EXPECT_NEAR(got.alpha, c.alpha, 1e-4) << label;
    EXPECT_NEAR(got.velocity.x, c.velocity.x, 1e-5) << label;
    EXPECT_NEAR(got.velocity.y, c.velocity.y, 1e-5) << label;
    EXPECT_NEAR(got.arrowAngle, c.arrowAngle, 1e-4) << label;
    EXPECT_NEAR(got.arrowRotation, c.arrowRotation, 1e-4) << label;
  }
}

TEST(Aim, AZeroDragOrOneAlongAnAxisKeepsThePreviousAngle) {
  struct Case {
    Vec2 drag;
    bool inverted;
    float previousArrowAngle;
    float alpha;
    Vec2 velocity;
    float arrowRotation;
  };
  const Case cases[] = {
      // No direction: no velocity at all.
      {{0, 0}, false, 12, 0, {0, 0}, 12},
      {{0, 0}, true, 12, 0, {0, 0}, -12},
      // Along an axis the magnitudes keep their positive signs whichever way the drag
      // points, and inversion negates them.
      {{0, -50}, false, 33, 90, {0, 10}, 33},
      {{0, 50}, false, 33, 90, {0, 10}, 33},
      {{-50, 0}, false, 33, 0, {10, 0}, 33},
      {{50, 0}, false, 33, 0, {10, 0}, 33},
      {{50, 0}, true, 33, 0, {-10, 0}, -33},
      {{0, 7}, true, -140, 90, {0, -10}, 140},
  };
  for (const Case& c : cases) {
    const Aim got = aimAlong(c.drag, 10, c.inverted, c.previousArrowAngle);
    const std::string label = describe(c.drag, c.inverted);
    EXPECT_NEAR(got.alpha, c.alpha, 1e-4) << label;
    EXPECT_NEAR(got.velocity.x, c.velocity.x, 1e-5) << label;
    EXPECT_NEAR(got.velocity.y, c.velocity.y, 1e-5) << label;
    EXPECT_EQ(got.arrowAngle, c.previousArrowAngle) << label;
    EXPECT_EQ(got.arrowRotation, c.arrowRotation) << label;
    EXPECT_FALSE(std::isnan(got.velocity.x) || std::isnan(got.velocity.y) || std::isnan(got.alpha)) << label;
  }
}

// Around the whole circle, off the axes: the arrow, drawn pointing up at rotation 0, points
// along the launch; a drag mirrored left to right mirrors the shot; inversion reverses it.
TEST(Aim, TheArrowFollowsTheLaunchAndTheHalvesMirrorEachOther) {
  constexpr float kDegToRad = 3.14159265f / 180;
  for (int step = 0; step < 48; ++step) {
    const float degrees = 3.75f + 7.5f * static_cast<float>(step);
    const Vec2 drag{100 * std::cos(degrees * kDegToRad), 100 * std::sin(degrees * kDegToRad)};
    const Vec2 mirrored{-drag.x, drag.y};
    for (bool inverted : {false, true}) {
      const std::string label = describe(drag, inverted);
      const Aim aim = aimAlong(drag, 10, inverted, 0);
      // Normal control flies against the drag, inverted control along it.
      const Vec2 launch = (inverted ? drag : -drag).normalized() * 10;
      EXPECT_NEAR(aim.velocity.x, launch.x, 1e-4) << label;
      EXPECT_NEAR(aim.velocity.y, launch.y, 1e-4) << label;
      const float turn = aim.arrowRotation * kDegToRad;
      EXPECT_NEAR(-std::sin(turn), launch.x / 10, 1e-5) << label;
      EXPECT_NEAR(std::cos(turn), launch.y / 10, 1e-5) << label;

      const Aim mirror = aimAlong(mirrored, 10, inverted, 0);
      EXPECT_FLOAT_EQ(mirror.velocity.x, -aim.velocity.x) << label;
      EXPECT_FLOAT_EQ(mirror.velocity.y, aim.velocity.y) << label;
      EXPECT_FLOAT_EQ(mirror.alpha, aim.alpha) << label;
      EXPECT_NEAR(turnBetween(-aim.arrowRotation, mirror.arrowRotation), 0, 1e-4) << label;
    }
    const Aim normal = aimAlong(drag, 10, false, 0);
    const Aim inverted = aimAlong(drag, 10, true, 0);
    EXPECT_FLOAT_EQ(inverted.velocity.x, -normal.velocity.x) << describe(drag, true);
    EXPECT_FLOAT_EQ(inverted.velocity.y, -normal.velocity.y) << describe(drag, true);
    EXPECT_NEAR(std::fabs(turnBetween(normal.arrowRotation, inverted.arrowRotation)), 180, 1e-4)
        << describe(drag, true);
  }
}

}  // namespace

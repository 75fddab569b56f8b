// The shot control on a creature built in code: a body without gravity in empty space, so
// its velocity stays what the test sets, and a camera at the origin.
#include "level/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "level/stars_broken.h"
#include "level_test_support.h"
#include "multiplayer/multiplayer_manager.h"
#include "platform/storage/preferences.h"

namespace {

using brindle::PlayerController;
using eng::Vec2;

// Holds one creature at the world origin, which the camera shows at the centre of the screen:
// (640, 360) at the default size. Pointer positions in the tests are aims relative to that point.
class ShotControl : public ::testing::Test {
 protected:
  // The height can be chosen because the longest useful swipe is derived from it.
  explicit ShotControl(int screenHeight = 720) : run(1280, screenHeight) {}

  void SetUp() override {
    run.addCamera();
    creature = engine().createObject("Creature");
    creature->tag = "Player";
    body = creature->addComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    creature->addComponent<eng::BoxCollider2D>()->size = {0.8f, 0.8f};
    arrow = engine().createObject("DirectionArrow", creature);
    controller = creature->addComponent<PlayerController>();
    // Set before the first frame, so the controller has its arrow when it starts.
    controller->directionArrow = arrow;
    // Runs the controller's start-up now, so that it cannot overwrite values a test sets later.
    run.driver().step();
  }

  eng::Engine& engine() { return run.engine(); }
  eng::HeadlessDriver& driver() { return run.driver(); }

  // Touch down, one move, release, each in its own frame.
  void swipe(Vec2 from, Vec2 to) {
    driver().touchDown(from);
    driver().step();
    driver().touchMove(to);
    driver().step();
    driver().touchUp(to);
    driver().step();
  }
  // From rest, aims at the pointer and taps W within one frame.
  void quickPointerShot() {
    // Stops the body and clears inAir by hand, so a shot can follow the previous one without
    // waiting for the reload time.
    body->setVelocity({0, 0});
    controller->inAir = false;
    driver().pointer({900, 600});
    // The pointer gets a frame of its own, so its position is recorded before W goes down.
    driver().step();
    driver().keyDown(eng::Key::W);
    driver().keyUp(eng::Key::W);
    driver().step();
  }
  // A touch that goes down and up at one place, without a move.
  void tap(Vec2 at) {
    driver().touchDown(at);
    driver().step();
    driver().touchUp(at);
    driver().step();
  }

  level_test::GameRun run;
  eng::GameObject* creature = nullptr;
  eng::GameObject* arrow = nullptr;
  eng::Rigidbody2D* body = nullptr;
  PlayerController* controller = nullptr;
};

// The same creature under touch control. The height of 1000 gives a full swipe of 333 pixels and
// puts the creature at (640, 500).
class TouchShots : public ShotControl {
 protected:
  TouchShots() : ShotControl(1000) {}
  void SetUp() override {
    // The base set-up must run first, as it creates the creature and runs its first frame.
    ShotControl::SetUp();
    engine().input().setMobile(true);
  }
};

TEST_F(TouchShots, ForceGrowsWithTheSwipeUpToAThirdOfTheScreenHeight) {
  // A third of 1000 is 333.33; the controller keeps 333.
  EXPECT_FLOAT_EQ(controller->maxSwipeLengthPixel, 333);
  struct Case {
    float length;
    bool fires;
    float force;
  };
  // Force is 20 times the length over 333, capped at 20. A swipe of 50 gives about 3.0 and fires;
  // 49 gives about 2.94, which is still stored in jumpForce, but no shot follows; 900 is cut to
  // 20.
  for (Case c : {Case{50, true, 20.0f * 50 / 333}, Case{49, false, 20.0f * 49 / 333}, Case{333, true, 20},
                 Case{900, true, 20}}) {
    // Each case starts from a creature at rest with a count of zero, so the flight of the last
    // case cannot block this one.
    controller->shoots = 0;
    controller->inAir = false;
    body->setVelocity({0, 0});
    driver().step();
    swipe({600, 600}, {600, 600 - c.length});
    EXPECT_EQ(controller->shoots, c.fires ? 1 : 0) << c.length;
    EXPECT_FLOAT_EQ(controller->jumpForce, c.force) << c.length;
    // Straight down is along an axis, so no quadrant row applies and the signs stay positive.
    if (c.fires) {
      EXPECT_NEAR(body->velocity().length(), c.force, 1e-4) << c.length;
      EXPECT_GT(body->velocity().y, 0) << c.length;
    }
    // The arrow's length is the share of the full force, also for the swipe that was too short to
    // fire.
    EXPECT_FLOAT_EQ(arrow->transform().localScale().y, c.force / 20) << c.length;
  }
}

TEST_F(TouchShots, ATouchWithoutAMoveFiresAgainWithTheLastAimButNotAfterAReset) {
  // A diagonal of about 141 pixels, well above the 50 that a shot needs and below the cap.
  swipe({600, 600}, {500, 500});
  ASSERT_EQ(controller->shoots, 1);
  const Vec2 firstShot = body->velocity();
  body->setVelocity({0, 0});
  // Lets the controller see the body at rest and become ready again before the tap.
  driver().step();

  tap({100, 100});
  EXPECT_EQ(controller->shoots, 2);
  EXPECT_FLOAT_EQ(body->velocity().x, firstShot.x);
  EXPECT_FLOAT_EQ(body->velocity().y, firstShot.y);

  body->setVelocity({0, 0});
  controller->ResetPlayerController();
  // The reset leaves the control blocked and the creature off the ground, and either would stop
  // the shot. Both are undone here, so that only the cleared aim can explain why the tap does not
  // fire.
  controller->isShootBlocked = false;
  controller->isGrounded = true;
  driver().step();
  tap({100, 100});
  EXPECT_EQ(controller->shoots, 2);
}

TEST_F(TouchShots, DraggingBackToTheStartCancelsTheShotAndTheMarkerLivesWhileTheFingerIsDown) {
  eng::GameObject* markerTemplate = engine().createObject("Marker");
  markerTemplate->setActive(false);
  controller->fingerTouch = markerTemplate;
  driver().touchDown({640, 500});
  driver().step();
  ASSERT_NE(controller->fingerTouchInst.get(), nullptr);
  // The camera's screen centre is the world origin; the marker sits one unit deeper.
  eng::Vec3 at = controller->fingerTouchInst->transform().position();
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_NEAR(at.z, -9, 1e-4);
  // First 400 pixels, more than a full swipe, then back to the start. The length at release is
  // what counts, and zero is under the minimum of 50.
  driver().touchMove({640, 100});
  driver().step();
  driver().touchMove({640, 500});
  driver().step();
  driver().touchUp({640, 500});
  driver().step();
  EXPECT_EQ(controller->shoots, 0);
  EXPECT_EQ(controller->fingerTouchInst.get(), nullptr);
}

// The quadrant rule for an aim from the creature's screen position to the pointer, in both
// control modes: velocity signs, the arrow angle and the arrow's rotation.
TEST_F(ShotControl, TheQuadrantRuleSetsSignsAndTheArrowInBothModes) {
  // A 3-4-5 aim: alpha = atan(4/3) in degrees.
  const float alpha = std::fabs(std::atan(4.0f / 3.0f) * eng::kRadToDeg);
  // For a force of 10 the 3-4-5 aim gives 6 across and 8 up. The table below supplies only the
  // signs.
  const float vx = std::fabs(10 * std::cos(std::atan(4.0f / 3.0f)));
  const float vy = std::fabs(10 * std::sin(std::atan(4.0f / 3.0f)));
  struct Case {
    float deltaX, deltaY;
    bool inverted;
    float signX, signY, angle;
  };
  // The deltas are creature minus pointer. For (-3, -4) the pointer lies up and to the right at
  // (103, 104), so the plain shot has velocity (6, 8) and an angle of 53.13 - 90 = -36.87 degrees.
  // Inverted control sends the same aim to (-6, -8).
  const Case cases[] = {
      {-3, -4, false, +1, +1, alpha - 90}, {3, -4, false, -1, +1, 90 - alpha},  {3, 4, false, -1, -1, alpha + 90},
      {-3, 4, false, +1, -1, 270 - alpha}, {-3, -4, true, -1, -1, 270 - alpha}, {3, -4, true, +1, -1, alpha + 90},
      {3, 4, true, +1, +1, 90 - alpha},    {-3, 4, true, -1, +1, alpha + 270},
  };
  for (const Case& c : cases) {
    controller->invertControl = c.inverted;
    controller->jumpForce = 10;
    controller->playerPositionScreen = {100, 100, 0};
    controller->mousePosition = {100 - c.deltaX, 100 - c.deltaY, 0};
    // Called directly with no frame in between, so it works on the positions set above and not on
    // the real pointer.
    controller->CalculateAngle();
    const std::string label =
        std::to_string(c.deltaX) + "," + std::to_string(c.deltaY) + (c.inverted ? " inverted" : "");
    EXPECT_FLOAT_EQ(controller->velocityX, c.signX * vx) << label;
    EXPECT_FLOAT_EQ(controller->velocityY, c.signY * vy) << label;
    EXPECT_FLOAT_EQ(controller->arrowAngle, c.angle) << label;
    // Inverted control negates the angle when it turns the arrow. For (3, 4) inverted, arrowAngle
    // is 36.87 and the rotation is -36.87, which points up and to the right like the velocity (6,
    // 8).
    EXPECT_FLOAT_EQ(arrow->transform().localRotation(), c.inverted ? -c.angle : c.angle) << label;
    // The arrow, drawn pointing up, points along the launch velocity.
    Vec2 pointing = arrow->transform().up();
    Vec2 flight = Vec2{controller->velocityX, controller->velocityY}.normalized();
    EXPECT_NEAR(pointing.x, flight.x, 1e-4) << label;
    EXPECT_NEAR(pointing.y, flight.y, 1e-4) << label;
  }
}

TEST_F(ShotControl, AnAimAlongAnAxisKeepsTheSignsAndTheArrowAngle) {
  struct Case {
    float deltaX, deltaY;
    bool inverted;
  };
  for (Case c : {Case{0, -5, false}, Case{0, 5, false}, Case{-5, 0, false}, Case{5, 0, true}, Case{0, 7, true}}) {
    controller->invertControl = c.inverted;
    // A value that none of the quadrant formulas gives for these aims, so finding it unchanged
    // shows that no row was applied.
    controller->arrowAngle = 33;
    controller->jumpForce = 10;
    controller->playerPositionScreen = {200, 200, 0};
    controller->mousePosition = {200 - c.deltaX, 200 - c.deltaY, 0};
    controller->CalculateAngle();
    // On an axis the signs do not follow the pointer: with the delta (0, 5) the pointer is below
    // the creature, yet the velocity is upwards. Inverted control makes both parts negative or
    // zero.
    const float sign = c.inverted ? -1 : 1;
    const std::string label = std::to_string(c.deltaX) + "," + std::to_string(c.deltaY);
    EXPECT_GE(sign * controller->velocityX, 0) << label;
    EXPECT_GE(sign * controller->velocityY, 0) << label;
    EXPECT_NEAR(std::hypot(controller->velocityX, controller->velocityY), 10, 1e-4) << label;
    EXPECT_FLOAT_EQ(controller->arrowAngle, 33) << label;
  }
}

TEST_F(ShotControl, AZeroLengthAimGivesNoVelocityAndKeepsTheArrow) {
  controller->arrowAngle = 12;
  controller->jumpForce = 10;
  controller->playerPositionScreen = {300, 300, 0};
  // Both deltas are 0, and dividing one by the other would give NaN. The velocity must come out as
  // zero and the old arrow angle must stay.
  controller->mousePosition = {300, 300, 0};
  controller->CalculateAngle();
  EXPECT_EQ(controller->velocityX, 0);
  EXPECT_EQ(controller->velocityY, 0);
  EXPECT_EQ(controller->arrowAngle, 12);
  EXPECT_FALSE(std::isnan(arrow->transform().localRotation()));
}

TEST_F(ShotControl, WPressedAndReleasedOnTheFirstFrameFiresAForceZeroShotWithoutNaN) {
  // A creature that has not run a frame yet: the recorded positions are all zero.
  eng::GameObject* second = engine().createObject("Second");
  auto* secondBody = second->addComponent<eng::Rigidbody2D>();
  secondBody->gravityScale = 0;
  auto* fresh = second->addComponent<PlayerController>();
  // Both controllers read the same keyboard. Blocking the fixture's own one leaves the key press
  // to the new creature.
  controller->isShootBlocked = true;
  driver().keyDown(eng::Key::W);
  driver().keyUp(eng::Key::W);
  // The new controller's first frame contains its start-up, the press and the release together.
  driver().step();
  EXPECT_EQ(fresh->shoots, 1);
  EXPECT_EQ(fresh->jumpForce, 0);
  EXPECT_FALSE(std::isnan(fresh->velocityX) || std::isnan(fresh->velocityY));
  EXPECT_EQ(secondBody->velocity(), (Vec2{0, 0}));
}

TEST_F(ShotControl, WHeldBuildsForceUpToTwentyAfterOneAndAHalfSeconds) {
  struct Case {
    double hold;
    float force;
  };
  // Force grows by 20 in 1.5 seconds: 0.75 seconds give 10, and 3 seconds stay at the cap of 20.
  for (Case c : {Case{0.75, 10}, Case{1.5, 20}, Case{3, 20}}) {
    body->setVelocity({0, 0});
    controller->inAir = false;
    const int before = controller->shoots;
    driver().pointer({900, 600});
    driver().step();
    driver().keyDown(eng::Key::W);
    driver().step();
    // The frame that took the key press is already part of the hold, so one frame is taken off
    // here.
    driver().stepSeconds(c.hold - driver().kFrameTime);
    driver().keyUp(eng::Key::W);
    driver().step();
    EXPECT_EQ(controller->shoots, before + 1) << c.hold;
    // The tolerance is the force gained in one frame, since the hold can be counted a frame longer
    // or shorter.
    EXPECT_NEAR(controller->jumpForce, c.force, 20 * driver().kFrameTime / 1.5 + 1e-4) << c.hold;
    EXPECT_NEAR(body->velocity().length(), controller->jumpForce, 1e-3) << c.hold;
  }
}

TEST_F(ShotControl, WTappedInOneFrameIsAShotOfForceZeroThatCounts) {
  driver().pointer({900, 600});
  driver().step();
  driver().keyDown(eng::Key::W);
  driver().keyUp(eng::Key::W);
  driver().step();
  // Unlike a swipe under the minimum length, a key shot without force still adds to the count.
  EXPECT_EQ(controller->shoots, 1);
  EXPECT_EQ(controller->jumpForce, 0);
}

TEST_F(ShotControl, APointerMovedInTheFrameOfTheReleaseAimsTheShot) {
  // Both pointer positions have y 500, above the creature at 360, so only the horizontal direction
  // differs between the press and the release.
  driver().pointer({1200, 500});  // right of the creature (at the screen centre)
  driver().step();
  driver().keyDown(eng::Key::W);
  driver().step();
  driver().stepSeconds(0.5);
  driver().pointer({100, 500});  // left, in the frame W comes up
  driver().keyUp(eng::Key::W);
  driver().step();
  ASSERT_EQ(controller->shoots, 1);
  EXPECT_LT(body->velocity().x, 0);
  EXPECT_GT(body->velocity().y, 0);
}

TEST_F(ShotControl, TheReadyTestIsSignedAndFallsBackAfterTheReloadTime) {
  struct Case {
    Vec2 velocity;
    bool readyAtOnce;
  };
  // Each velocity part is compared with 0.3 by itself and with its sign. (-5, 0) is fast but
  // ready, and (0.29, 0.29) is ready although its length is about 0.41.
  for (Case c :
       {Case{{-5, 0}, true}, Case{{0, -5}, true}, Case{{0.29f, 0.29f}, true}, Case{{5, 0}, false}, Case{{0, 5}, false},
        // 0.3f widened to double is a little over 0.3.
        Case{{0.3f, 0}, false}}) {
    const std::string label = std::to_string(c.velocity.x) + "," + std::to_string(c.velocity.y);
    controller->isGrounded = true;
    // Refills the timer, so that time used up by an earlier case cannot make this one ready too
    // early.
    controller->backupTime = controller->reloadTime;
    body->setVelocity(c.velocity);
    driver().step();
    EXPECT_EQ(controller->inAir, !c.readyAtOnce) << label;
    if (c.readyAtOnce) continue;
    // The checks bracket a reload time of six seconds: the creature is still in the air after 5.9
    // seconds and a frame or two, and ready 0.2 seconds later, though its speed has not dropped.
    driver().stepSeconds(5.9);
    body->setVelocity(c.velocity);
    driver().step();
    EXPECT_TRUE(controller->inAir) << label;
    driver().stepSeconds(0.2);
    EXPECT_FALSE(controller->inAir) << label;
  }
  // Off the ground nothing is ready, whatever the timer says.
  controller->isGrounded = false;
  // A timer below zero has run out and the body is at rest, so the missing ground is the one thing
  // left that holds the shot back.
  controller->backupTime = -1;
  body->setVelocity({0, 0});
  driver().step();
  EXPECT_TRUE(controller->inAir);
}

TEST_F(ShotControl, ABlockedControlReadsNoInputAndStopsTheTimer) {
  controller->isShootBlocked = true;
  // The timer is compared for exact equality below: a second of blocked frames must not take even
  // one step off it.
  const float timer = controller->backupTime;
  driver().pointer({900, 600});
  driver().keyDown(eng::Key::W);
  driver().keyUp(eng::Key::W);
  driver().stepSeconds(1);
  EXPECT_EQ(controller->shoots, 0);
  EXPECT_EQ(controller->backupTime, timer);
}

TEST_F(ShotControl, SingleShotsReachTheStarDisplayAndTheResetClearsTheAim) {
  auto* stars = engine().createObject("Stars")->addComponent<brindle::StarsBroken>();
  // Gives the star display a frame to start before the first shot reaches it.
  driver().step();
  for (int shot = 1; shot <= 3; ++shot) quickPointerShot();
  EXPECT_EQ(controller->shoots, 3);
  EXPECT_EQ(stars->counter, 2);  // no level settings: no extra shots, so shot 2 broke one

  controller->ResetPlayerController();
  EXPECT_EQ(controller->jumpForce, 0);
  EXPECT_FALSE(controller->isGrounded);
  // The reset leaves the control blocked, so whoever calls it has to release it before the next
  // shot.
  EXPECT_TRUE(controller->isShootBlocked);
  EXPECT_FALSE(controller->shootPressed);
  EXPECT_EQ(arrow->transform().localScale().y, 0);
  // The count outlives the reset, so a death does not give shots back.
  EXPECT_EQ(controller->shoots, 3);
}

TEST_F(ShotControl, AMultiplayerShotHandsTheTurnOverHalfASecondLaterAndLeavesTheStars) {
  auto* stars = engine().createObject("Stars")->addComponent<brindle::StarsBroken>();
  // A turn manager without a level's four creatures only counts the turns.
  auto* turns = engine().createObject("Turns")->addComponent<brindle::MultiplayerManager>();
  // With a turn manager set, a shot counts as a turn and no longer reaches the star display.
  controller->multiplayerManager = turns;
  driver().step();
  for (int shot = 0; shot < 3; ++shot) {
    quickPointerShot();
    // The creature is still flying when the turn passes.
    body->setVelocity({3, 3});
    // The turn must not have passed after 0.45 seconds and must have passed after 0.55, which
    // brackets the half second. Three rounds show that each shot starts a delay of its own.
    driver().stepSeconds(0.45);
    EXPECT_EQ(turns->turnCounter, shot);
    driver().stepSeconds(0.1);
    ASSERT_EQ(turns->turnCounter, shot + 1);
  }
  // The display still has its full 3, whereas the same three shots in single play bring it down to
  // 2.
  EXPECT_EQ(stars->counter, 3);
}

TEST_F(ShotControl, InvertedControlComesFromThePreference) {
  engine().prefs().setInt("ControlOn", 2);
  engine().prefs().setInt("SoundOn", 0);
  // Preferences are read when a controller starts. This one starts after they were written and
  // takes them over, while the fixture's controller, started earlier, keeps its old settings.
  auto* other = engine().createObject("Other")->addComponent<PlayerController>();
  driver().step();
  EXPECT_TRUE(other->invertControl);
  EXPECT_FALSE(other->isSoundActive);
  EXPECT_FALSE(controller->invertControl);
  EXPECT_TRUE(controller->isSoundActive);
}

}  // namespace

/*
 * Measures how far moving hazards travel or turn in each physics step and compares that with their
 * configured speed. Distances are divided by the number of physics steps really taken, so the
 * results do not depend on how driver frames and physics steps line up. Path ends are areas tagged
 * "PatrolTarget" that make a mover turn round, and the tests wait for the turn before measuring
 * the way back. Some speeds are per second and the saw's are per step, so the expected values
 * differ in whether kStep appears.
 */
#include "object_world.h"
#include "objects/hazards/car.h"
#include "objects/hazards/patrol_enemy.h"
#include "objects/hazards/rotation_enemy.h"
#include "objects/hazards/sawmill.h"

using namespace eng;
using brindle::Car;
using brindle::PatrolEnemy;
using brindle::RotationEnemy;
using brindle::Sawmill;

namespace {

// Turns a speed per second into the distance or angle of one physics step.
constexpr float kStep = static_cast<float>(Time::kFixedDeltaTime);

class Movement : public objects_test::ObjectWorld {
 protected:
  GameObject* first = nullptr;
  GameObject* second = nullptr;

  void pathEnds(Vec2 a, Vec2 b) {
    first = area("First", a, {0.5f, 0.5f}, "PatrolTarget");
    second = area("Second", b, {0.5f, 0.5f}, "PatrolTarget");
  }
  // Kinematic, so gravity and pushes leave the measured motion alone.
  GameObject* mover(const char* name, Vec2 at) { return box(name, at, {0.5f, 0.5f}, RigidbodyType2D::Kinematic); }
  // Physics steps taken so far.
  long steps() { return std::lround(engine.time().fixedTime / Time::kFixedDeltaTime); }
  // Runs whole physics steps and returns how far the object went along x in each.
  float xPerStep(GameObject* o, int count) {
    const float x0 = o->transform().position().x;
    // A driver step need not equal one physics step, so the loop may overshoot count. The division
    // therefore uses the steps actually counted.
    const long s0 = steps();
    while (steps() < s0 + count) driver.step();
    return (o->transform().position().x - x0) / static_cast<float>(steps() - s0);
  }
};

// The enemy starts on the first end, so it turns at once towards the second, and fastDownMovement
// raises its speed from 1 to 2 for that leg. The 8 units then take about 4 s, inside the 5 s limit
// of the wait.
TEST_F(Movement, PatrolStartingInsideAPathEndTurnsAtOnceAndRunsTheFastLegAtDoubleSpeed) {
  pathEnds({-4, 0}, {4, 0});
  GameObject* enemy = mover("Patrol", {-4, 0});
  auto* patrol = enemy->addComponent<PatrolEnemy>();
  patrol->firstTarget = first;
  patrol->secondTarget = second;
  patrol->speed = 1;
  patrol->fastDownMovement = true;
  driver.step(3);
  EXPECT_FALSE(patrol->isFirstTarget);
  EXPECT_FLOAT_EQ(patrol->speed, 2);
  EXPECT_NEAR(xPerStep(enemy, 20), 2 * kStep, 1e-4f);
  // At the second end it turns and the speed is back at its start value.
  ASSERT_TRUE(stepUntil([&] { return patrol->isFirstTarget; }, 5));
  EXPECT_FLOAT_EQ(patrol->speed, 1);
  driver.step(3);
  EXPECT_NEAR(xPerStep(enemy, 20), -1 * kStep, 1e-4f);
  EXPECT_EQ(enemy->transform().position().z, 0);
}

// Both targets are the same marker, about 2.24 units away, which takes under a second at speed 3.
// The rest of the 2 s would reveal any overshoot or drift, and with no area to enter,
// isFirstTarget stays as it was.
TEST_F(Movement, PatrolWithoutPathEndsStopsAtItsTargetAndStays) {
  GameObject* marker = engine.createObject("Marker");  // no "PatrolTarget" area anywhere
  marker->transform().setPosition({2, 1});
  GameObject* enemy = mover("Patrol", {0, 0});
  auto* patrol = enemy->addComponent<PatrolEnemy>();
  patrol->firstTarget = marker;
  patrol->secondTarget = marker;
  patrol->speed = 3;
  driver.stepSeconds(2);
  EXPECT_EQ(enemy->transform().position().xy(), (Vec2{2, 1}));
  EXPECT_TRUE(patrol->isFirstTarget);
}

TEST_F(Movement, SawMovesAndSpinsPerStepAndSpinsTheOtherWayAfterEachTurn) {
  pathEnds({-3, 0}, {3, 0});
  GameObject* saw = mover("Saw", {0, 0});
  auto* sawmill = saw->addComponent<Sawmill>();
  sawmill->firstTarget = first;
  sawmill->secondTarget = second;
  sawmill->speed = 0.05f;  // units per step, whatever the step length
  driver.step(3);
  auto* body = saw->getComponent<Rigidbody2D>();
  // Four steps at 50 degrees make 200, so the difference relies on rotation() counting on without
  // wrapping at a half or full turn.
  auto spinPerStep = [&] {
    const float r0 = body->rotation();
    const long s0 = steps();
    while (steps() < s0 + 4) driver.step();
    return (body->rotation() - r0) / static_cast<float>(steps() - s0);
  };
  EXPECT_NEAR(spinPerStep(), 50, 1e-2f);
  // The first target lies to the left, hence the negative sign. There is no kStep here because the
  // saw's speed is already a distance per step.
  EXPECT_NEAR(xPerStep(saw, 10), -0.05f, 1e-4f);

  ASSERT_TRUE(stepUntil([&] { return !sawmill->isFirstTarget; }, 5));  // turn 1
  driver.step(2);
  EXPECT_FLOAT_EQ(sawmill->revSpeed, -50);
  EXPECT_NEAR(spinPerStep(), -50, 1e-2f);
  EXPECT_NEAR(xPerStep(saw, 10), 0.05f, 1e-4f);

  ASSERT_TRUE(stepUntil([&] { return sawmill->isFirstTarget; }, 5));  // turn 2
  driver.step(2);
  EXPECT_FLOAT_EQ(sawmill->revSpeed, 50);
  EXPECT_NEAR(spinPerStep(), 50, 1e-2f);
}

TEST_F(Movement, SawAtItsTargetGoesOnSpinning) {
  GameObject* saw = mover("Saw", {0, 0});
  auto* sawmill = saw->addComponent<Sawmill>();
  // Being its own target, the saw has no distance to cover, which separates the spin from the
  // travel.
  sawmill->firstTarget = saw;  // already there
  sawmill->secondTarget = saw;
  sawmill->speed = 1;
  driver.stepSeconds(0.5);
  const float before = saw->getComponent<Rigidbody2D>()->rotation();
  driver.stepSeconds(0.2);
  EXPECT_EQ(saw->transform().position().xy(), (Vec2{0, 0}));
  EXPECT_GT(saw->getComponent<Rigidbody2D>()->rotation(), before + 100);
}

TEST_F(Movement, SpinningEnemyTurnsItsSpeedInDegreesPerSecond) {
  GameObject* spinner = mover("Spinner", {0, 0});
  spinner->addComponent<RotationEnemy>()->revSpeed = 90;
  driver.step();
  const float r0 = spinner->getComponent<Rigidbody2D>()->rotation();
  const long s0 = steps();
  driver.stepSeconds(1);
  const float perStep = (spinner->getComponent<Rigidbody2D>()->rotation() - r0) / static_cast<float>(steps() - s0);
  // Unlike the saw, revSpeed is scaled by the step length here: 90 means 90 degrees in a second,
  // not in a step.
  EXPECT_NEAR(perStep, 90 * kStep, 1e-3f);
}

// Two cars run in separate lanes at y = 0 and y = 5, without gravity or rotation so that they stay
// level. Each has 2.25 units between its front and its obstacle, and the rates are measured before
// that gap closes. The 1.5 s that follow would cover 6 units, so both have hit by then, and the
// tag alone decides which one is gone.
TEST_F(Movement, CarDrivesAlongXAtItsSpeedAndOnlyCarColStopsIt) {
  auto car = [&](const char* name, Vec2 at, float speed) {
    GameObject* o = box(name, at, {1, 0.5f}, RigidbodyType2D::Dynamic);
    o->getComponent<Rigidbody2D>()->gravityScale = 0;
    o->getComponent<Rigidbody2D>()->freezeRotation = true;
    o->addComponent<Car>()->speed = speed;
    return o;
  };
  Ref<GameObject> blocked = car("Blocked", {0, 0}, -4);
  box("Wall", {-3, 0}, {0.5f, 2})->tag = "Enemy";
  Ref<GameObject> ending = car("Ending", {0, 5}, 4);
  box("End", {3, 5}, {0.5f, 2})->tag = "CarCol";
  driver.step(2);
  EXPECT_NEAR(xPerStep(blocked.get(), 10), -4 * kStep, 1e-4f);
  EXPECT_NEAR(xPerStep(ending.get(), 10), 4 * kStep, 1e-4f);
  EXPECT_EQ(blocked->transform().position().y, 0);
  driver.stepSeconds(1.5);
  EXPECT_FALSE(!blocked);  // against a wall that is not "CarCol" it keeps pushing
  EXPECT_TRUE(!ending);
}

}  // namespace

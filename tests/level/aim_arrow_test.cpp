// The aim arrow shows the launch direction in the world whatever way the creature rests:
// it rides on the creature but never turns with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/player_controller.h"
#include "level_test_support.h"

namespace {

using brindle::PlayerController;
using eng::Vec2;

void stepUntil(eng::HeadlessDriver& driver, double time) {
  while (driver.engine().time().time < time - 1e-9) driver.step();
}

// Aims with the pointer, holds W for half a second and checks the arrow against the aim
// before the release, then the flight against the arrow after it.
void aimAndShoot(level_test::GameRun& run, PlayerController& controller, Vec2 pointer, const std::string& label) {
  eng::HeadlessDriver& driver = run.driver();
  eng::GameObject* arrow = controller.directionArrow.get();
  ASSERT_NE(arrow, nullptr) << label;
  driver.pointer(pointer);
  driver.step(2);
  driver.keyDown(eng::Key::W);
  driver.stepSeconds(0.5);
  const Vec2 creature = controller.playerPositionScreen.xy();
  const Vec2 aim = (pointer - creature).normalized();
  const Vec2 pointing = arrow->transform().up();
  EXPECT_NEAR(pointing.x, aim.x, 1e-3) << label;
  EXPECT_NEAR(pointing.y, aim.y, 1e-3) << label;
  // The picture lies ahead of the creature along the aim, not along the creature's own up.
  if (auto* picture = arrow->transform().find("Picture")) {
    const Vec2 ahead = (picture->transform().position().xy() - controller.transform().position().xy()).normalized();
    EXPECT_NEAR(ahead.x, aim.x, 1e-3) << label;
    EXPECT_NEAR(ahead.y, aim.y, 1e-3) << label;
  }
  driver.keyUp(eng::Key::W);
  driver.step();
  const Vec2 flight = Vec2{controller.velocityX, controller.velocityY}.normalized();
  EXPECT_NEAR(flight.x, pointing.x, 1e-3) << label;
  EXPECT_NEAR(flight.y, pointing.y, 1e-3) << label;
}

TEST(AimArrow, PointsAlongTheLaunchWhateverTheCreaturesRotation) {
  struct Case {
    float creatureRotation;
    Vec2 pointer;
  };
  const Case cases[] = {
      {0, {900, 600}}, {90, {900, 600}}, {180, {300, 500}}, {-90, {1000, 400}}, {90, {400, 100}},
  };
  for (const Case& c : cases) {
    const std::string label = "creature at " + std::to_string(c.creatureRotation) + " degrees";
    level_test::GameRun run;
    run.addCamera();
    eng::GameObject* creature = run.engine().createObject("Creature");
    auto* body = creature->addComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    creature->addComponent<eng::BoxCollider2D>()->size = {0.8f, 0.8f};
    eng::GameObject* arrow = run.engine().createObject("DirectionArrow", creature);
    eng::GameObject* picture = run.engine().createObject("Picture", arrow);
    picture->transform().setLocalPosition({0, 1.2f, 0});
    auto* controller = creature->addComponent<PlayerController>();
    controller->directionArrow = arrow;
    run.driver().step();
    body->setRotation(c.creatureRotation);
    run.driver().step();
    ASSERT_NEAR(creature->transform().rotation(), c.creatureRotation, 1e-3) << label;
    aimAndShoot(run, *controller, c.pointer, label);
  }
}

// Level_26's first shot leaves the creature tilted on the sticky wall; the second aim there
// must still point where the shot goes.
TEST(AimArrow, PointsAlongTheLaunchOnARealLevelsRestingCreature) {
  level_test::GameRun run;
  run.load("Level_26");
  eng::HeadlessDriver& driver = run.driver();
  auto* controller = driver.get<PlayerController>();
  ASSERT_NE(controller, nullptr);
  stepUntil(driver, 0.30);
  driver.pointer({381, 237});
  stepUntil(driver, 0.50);
  driver.keyDown(eng::Key::W);
  stepUntil(driver, 1.65);
  driver.keyUp(eng::Key::W);
  stepUntil(driver, 4.30);
  const float resting = controller->transform().rotation();
  ASSERT_GT(std::fabs(resting), 10.0f) << "the creature no longer rests tilted; pick another level";
  aimAndShoot(run, *controller, {959, 489}, "Level_26 at " + std::to_string(resting) + " degrees");
}

}  // namespace

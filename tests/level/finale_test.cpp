// The last level as its committed replay plays it: the factory has to go before the basket
// can be reached, so the win comes after the flowers, and by then the blast has burnt out
// and left nothing on the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/screen_bytes.h"
#include "app/headless_run.h"
#include "level_test_support.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"
#include "platform/render/sprite_renderer.h"

namespace {

using level_test::GameRun;

TEST(Finale, TheWinFollowsTheFlowersAndASecondLaterTheBlastIsGoneFromThePicture) {
  GameRun run;
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(1280, 720);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  eng::RenderPass pass(run.engine(), *device);
  pass.install();
  auto replay = eng::loadReplayFile(std::filesystem::path(BRINDLE_REPLAYS) / "Level_60.replay");
  ASSERT_TRUE(replay.ok()) << replay.message();
  eng::ReplayPlayer player(replay->events);
  run.load("Level_60");

  eng::GameObject* factory = nullptr;
  eng::GameObject* flowers = nullptr;
  eng::GameObject* explosion = nullptr;
  for (eng::GameObject* root : run.engine().rootObjects()) {
    if (root->name != "Factory") continue;
    factory = root->transform().find("Factory");
    flowers = root->transform().find("Flowers");
    explosion = root->transform().find("Explosion");
  }
  ASSERT_TRUE(factory && flowers && explosion);
  ASSERT_FALSE(flowers->activeSelf());

  int flowersAtLine = -1;
  double flowersAt = -1;
  std::vector<unsigned char> pictureASecondLater;
  for (int frame = 0; frame < 60 * 15 && pictureASecondLater.empty(); ++frame) {
    app::runReplayFrame(run.engine(), player);
    if (flowersAt < 0 && flowers->activeSelf()) {
      flowersAt = run.engine().time().unscaledTime;
      flowersAtLine = static_cast<int>(run.engine().log().lines().size());
      EXPECT_FALSE(factory->activeSelf());
      eng::GameObject* fire = factory->transform().find("Flame");
      EXPECT_TRUE(fire && !fire->activeInHierarchy()) << "the factory's fire burns on over the flowers";
      EXPECT_EQ(level_test::logIndex(run.engine().log(), "StarCalculation: LevelIndex:"), -1)
          << "won before the factory was gone";
    }
    if (flowersAt >= 0 && run.engine().time().unscaledTime >= flowersAt + 1.0)
      pictureASecondLater = testing_support::screenBytes(*device);
  }
  ASSERT_GE(flowersAt, 0) << "the factory never blew up";
  ASSERT_FALSE(pictureASecondLater.empty());

  // The same moment drawn again without the explosion at all must look the same.
  explosion->setActive(false);
  pass.drawFrame();
  EXPECT_TRUE(pictureASecondLater == testing_support::screenBytes(*device)) << "the explosion still shows";

  for (int frame = 0; frame < 60 * 10 && !player.finished(); ++frame) app::runReplayFrame(run.engine(), player);
  run.driver().step(120);
  const int winLine = level_test::logIndex(run.engine().log(), "StarCalculation: LevelIndex:");
  ASSERT_GE(winLine, 0) << "the replay does not win";
  EXPECT_GE(winLine, flowersAtLine);
}

bool isPartOf(eng::GameObject* object, const eng::GameObject* whole) {
  for (eng::GameObject* o = object; o; o = o->transform().parent())
    if (o == whole) return true;
  return false;
}

TEST(Finale, TheBasketFitsItsFinishAndLiesWalledOffBehindTheFactory) {
  GameRun run;
  run.load("Level_60");
  eng::GameObject* finish = run.engine().findWithTag("Finish");
  ASSERT_NE(finish, nullptr);
  const eng::Bounds2D area = finish->getComponent<eng::Collider2D>()->bounds();
  eng::GameObject* flag = finish->transform().find("Flag");
  auto* basket = flag->getComponent<eng::SpriteRenderer>();
  // As wide as the basket give or take, from its floor (6 % above the picture's lower edge)
  // to at most a unit over its rim (the picture's middle).
  EXPECT_GE(area.size().x, 0.8f * basket->size.x);
  EXPECT_LE(area.size().x, 1.6f * basket->size.x);
  const float pictureBottom = flag->transform().position().y - basket->size.y / 2;
  EXPECT_NEAR(area.min().y, pictureBottom + 0.06f * basket->size.y, 0.05f);
  EXPECT_LE(area.max().y, pictureBottom + 0.5f * basket->size.y + 1.0f);

  eng::GameObject* site = nullptr;
  eng::GameObject* tower = nullptr;
  for (eng::GameObject* root : run.engine().rootObjects()) {
    if (root->name == "Factory") site = root;
    if (root->name == "Tower") tower = root;
  }
  ASSERT_TRUE(site && tower);
  // Every way out of the nook towards the level, straight up to straight left, runs into
  // the factory or its tower...
  for (int degrees = 90; degrees <= 180; degrees += 5) {
    const float a = static_cast<float>(degrees) * 3.14159265f / 180;
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(area.center, {std::cos(a), std::sin(a)}, 30);
    ASSERT_TRUE(hit) << degrees << " degrees";
    eng::GameObject* wall = &hit.collider->gameObject();
    EXPECT_TRUE(wall == tower || isPartOf(wall, site)) << degrees << " degrees: " << wall->name;
  }
  // ...and the way along the floor opens with it gone.
  site->transform().find("Factory")->setActive(false);
  run.driver().step();
  eng::RaycastHit2D left = eng::Physics2D::Raycast(area.center, {-1, 0}, 30);
  EXPECT_TRUE(!left || left.point.x < 1.5f);
}

}  // namespace

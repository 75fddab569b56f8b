/*
 * Loads real game content into a headless engine and plays it briefly, from single prefabs up to
 * complete rooms. The prefab test writes a scene file of its own, while the room tests load scenes
 * by name, place the creature by hand with a velocity and let simulated time pass. Results are
 * then read from components, found objects, the log or the save file. Each test builds its own
 * driver, so nothing carries over between tests, and a room must be loaded before its objects can
 * be looked up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "level/level_information.h"
#include "level/level_test_support.h"
#include "level/player_collider.h"
#include "object_world.h"
#include "objects/fire/burning_material.h"
#include "objects/water/dynamic_water_2d.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/ad_manager.h"
#include "support/succeeded.h"
#include "support/temp_dir.h"

using namespace eng;

namespace {

// The prefab list comes from the directory itself, so a new .json file there is covered without
// touching this test. A prefab has to survive one simulated second under its own name, unless it
// is listed below as ending itself.
TEST(LevelObjectPrefabs, EveryPrefabLoadsAndRunsInAScene) {
  HeadlessDriver driver{objects_test::gameAssetsConfig()};
  Json objects = Json::array();
  std::vector<std::string> names;
  float x = -40;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BRINDLE_SOURCE_ASSETS) + "/prefabs")) {
    if (entry.path().extension() != ".json") continue;
    names.push_back(entry.path().stem().string());
    // The object takes the prefab's file stem as its name, which is what the check on the root
    // objects looks for later. Spacing is 4 units from x = -40, so the eleventh prefab sits at x =
    // 0.
    objects.push_back({{"prefab", names.back()}, {"name", names.back()}, {"position", {x, 0}}});
    x += 4;
  }
  // Guards against a wrong or empty directory, where the final loop would have nothing to check
  // and the test would still pass.
  ASSERT_GT(objects.size(), 20u);
  testing_support::TempDir dir;
  const auto file = dir.path() / "AllPrefabs.json";
  // The unnamed stream is closed at the end of this statement, so the scene is completely on disk
  // before the engine opens it.
  std::ofstream(file) << Json{{"objects", objects}}.dump();
  ASSERT_TRUE(testing_support::succeeded(driver.engine().loadSceneFile(file)));
  driver.stepSeconds(1);
  std::set<std::string> roots;
  for (GameObject* o : driver.engine().rootObjects()) roots.insert(o->name);
  // These end themselves by design at their first hit (a drop, a car meeting the "CarCol"
  // prefab placed beside it), so the scene of every prefab may have lost them by now.
  const std::set<std::string> endByThemselves{"ToxicDrop", "Car", "SpikeBall", "Box"};
  for (const std::string& name : names)
    if (!endByThemselves.count(name)) {
      EXPECT_TRUE(roots.count(name)) << name;
    }
}

class ObjectRoomShowcase : public ::testing::Test {
 protected:
  // Must stay declared before engine, which is initialised from it.
  HeadlessDriver driver{objects_test::gameAssetsConfig()};
  Engine& engine = driver.engine();

  // Checks what the room tests rely on before they move anything. An ASSERT failing in here
  // returns from load() alone, and the calling test carries on.
  void load(const char* name) {
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene(name)));
    ASSERT_EQ(engine.activeSceneName(), name);
    auto* level = driver.get<brindle::LevelInformation>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelNumber, 0);  // a win there saves nothing
    ASSERT_NE(driver.get<brindle::PlayerCollider>(), nullptr);
    EXPECT_GT(engine.buildList().indexOf(name), 74);
    driver.step();
  }
  GameObject* player() { return engine.find("Player"); }
  // Teleports the creature and replaces its velocity, so each stage of a test starts from a known
  // state whatever the stage before did to it.
  void putCreature(Vec2 at, Vec2 velocity) {
    player()->transform().setPosition(at);
    player()->getComponent<Rigidbody2D>()->setVelocity(velocity);
  }
};

TEST_F(ObjectRoomShowcase, FireRoomLightsTheCreatureAndItBurnsTheWoodenWall) {
  load("Showcase_Fire");
  auto* creature = driver.get<brindle::PlayerCollider>();
  putCreature({-13.5f, -6}, {3, 0});  // over the torch, through its flame
  driver.stepSeconds(1);
  ASSERT_TRUE(creature->isOnFire);
  EXPECT_TRUE(engine.find("Player/PlayerFire") != nullptr);
  putCreature({-9, -7.5f}, {6, 0});
  driver.stepSeconds(1);
  auto* wall = engine.find("WoodenWall")->getComponent<brindle::BurningMaterial>();
  EXPECT_TRUE(wall->isBurning);
  // The wall was already burning before this wait, so at least 6 s pass after ignition. The fire
  // tests expect a material to be gone about 5.25 s after it catches fire.
  driver.stepSeconds(6);
  EXPECT_EQ(engine.find("WoodenWall"), nullptr);
}

TEST_F(ObjectRoomShowcase, WaterRoomSplashesWhenTheCrateFallsInAndPutsOutTheCreature) {
  load("Showcase_Water");
  auto* water = driver.get<brindle::DynamicWater2D>();
  ASSERT_NE(water, nullptr);
  driver.stepSeconds(2);
  EXPECT_GT(water->timer, 0.0f);
  bool moved = false;
  // One surface vertex away from the rest height is enough. The comparison is exact because
  // untouched water would have its vertices right at bound.top.
  for (int i = 0; i < water->quality; ++i) moved |= water->vertices[static_cast<std::size_t>(i)].y != water->bound.top;
  EXPECT_TRUE(moved);
  auto* creature = driver.get<brindle::PlayerCollider>();
  // Set directly, so the check on the water does not depend on a torch.
  creature->isOnFire = true;
  putCreature({-2, 5}, {0, -5});
  driver.stepSeconds(1);
  EXPECT_FALSE(creature->isOnFire);
}

TEST_F(ObjectRoomShowcase, PortalsRoomSendsTheCreatureUpToTheShelfWhereTheKeyOpensTheJail) {
  load("Showcase_Portals");
  putCreature({-10, -7.5f}, {5, 0});
  driver.stepSeconds(1);
  // One second at 5 units/s covers about 5 units, yet the creature has to end up 18 units to the
  // right and more than 9 higher, which walking cannot explain.
  EXPECT_GT(player()->transform().position().y, 2.0f);
  EXPECT_NEAR(player()->transform().position().x, 8.0f, 0.5f);
  putCreature({11, 3}, {3, 0});
  driver.stepSeconds(1.0);
  EXPECT_FALSE(engine.find("Jail")->getComponent<BoxCollider2D>()->enabled());
  putCreature({13, 3.5f}, {0, 0});
  driver.stepSeconds(0.5);
  EXPECT_NE(engine.find("Bridge"), nullptr);  // switched on by the area beside the key
}

}  // namespace

namespace {

// A room is not a level of the chapters: its win screen offers the restart alone (no next
// level, no leaf to earn) and the win leaves the save file as it was.
TEST(ShowcaseRooms, EachIsWonAtItsFinishWithOnlyARestartOfferedAndTheSaveFileUnchanged) {
  const std::string progress = level_test::nrbfFixture("player_one_win.dat");
  for (const char* room : {"Showcase_Hazards", "Showcase_Fire", "Showcase_Water", "Showcase_Lasers", "Showcase_Size",
                           "Showcase_Portals"}) {
    SCOPED_TRACE(room);
    testing_support::TempDir data;
    // Each room starts from a fresh copy of the same save, written before the driver exists so
    // that the engine finds it at startup. Binary mode keeps the bytes identical for the
    // comparison at the end.
    std::ofstream(data.path() / "GameSav120.dat", std::ios::binary) << progress;
    HeadlessDriver driver{level_test::gameConfig(data.path())};
    Engine& engine = driver.engine();
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene(room)));
    driver.stepSeconds(0.5);  // the rewarded video is loaded by now, so only the scene can hide its button
    auto* ads = driver.get<brindle::AdManager>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->rewardedAdRdy);
    GameObject* finish = engine.find("Finish");
    ASSERT_NE(finish, nullptr);
    auto* creature = driver.get<brindle::PlayerCollider>();
    ASSERT_NE(creature, nullptr);
    creature->transform().setPosition(finish->transform().position() + Vec3{0, 0.3f, 0});
    driver.stepSeconds(1);
    ASSERT_TRUE(creature->isWin);
    EXPECT_TRUE(engine.log().contains("PlayerCollider: not saved: level number 0 is outside 1 to 60"));

    GameObject* winScreen = engine.findWithTag("WinScreenStars");
    ASSERT_NE(winScreen, nullptr);
    EXPECT_TRUE(winScreen->getComponent<Canvas>()->enabled());
    std::vector<std::string> offered;
    for (auto* button : winScreen->getComponentsInChildren<Button>()) offered.push_back(button->gameObject().name);
    // Compares the complete list, so an extra button fails the test just as a missing restart
    // does.
    EXPECT_EQ(offered, std::vector<std::string>{"RestartButton"});

    engine.quit();  // the quit writes the save record again
    EXPECT_EQ(level_test::readFile(data.path() / "GameSav120.dat"), progress);
  }
}

}  // namespace

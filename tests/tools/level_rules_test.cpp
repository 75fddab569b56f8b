#include <fstream>

#include <gtest/gtest.h>

#include "level_rules.h"
#include "support/run_program.h"

using level_check::checkLevelFile;
using level_check::FileKind;
using level_check::Json;

namespace {

// Prefabs as the real ones are laid out: water and laser roots at the origin.
std::optional<Json> prefabs(const std::string& name) {
  if (name == "Water")
    return Json::parse(R"({ "name": "Water", "components": [ { "kind": "SpriteRenderer" },
                            { "kind": "DynamicWater2D", "sprite": "." } ] })");
  if (name == "Laser") return Json::parse(R"({ "name": "Laser", "components": [ { "kind": "LaserSize" } ] })");
  if (name == "Moved") return Json::parse(R"({ "name": "Moved", "position": [3, 0] })");
  if (name == "Pool") return Json::parse(R"({ "name": "Pool", "children": [ { "prefab": "Water" } ] })");
  return std::nullopt;
}

std::vector<std::string> checkScene(const std::string& objects) {
  return checkLevelFile(Json::parse("{ \"objects\": [" + objects + "] }"), FileKind::Scene, prefabs);
}

struct Case {
  const char* what;
  const char* objects;
  std::vector<std::string> problems;
};

TEST(LevelRules, RefusesMisplacedWaterAndScaledLasers) {
  const Case cases[] = {
      {"water at the origin with its own values", R"({ "prefab": "Water", "components": [ { "kind": "DynamicWater2D", "quality": 40 } ] })", {}},
      {"water moved", R"({ "prefab": "Water", "position": [2, 0] })",
       {"object \"Water\": water must sit at the origin (is at 2, 0)"}},
      {"water turned", R"({ "prefab": "Water", "name": "Pond", "rotation": 15 })",
       {"object \"Pond\": water must not be rotated (is turned by 15)"}},
      {"water scaled", R"({ "prefab": "Water", "scale": [2, 1] })",
       {"object \"Water\": water must have unit scale (has 2, 1)"}},
      {"depth alone is harmless", R"({ "prefab": "Water", "position": [0, 0, 3], "scale": [1, 1, 0] })", {}},
      {"water under a moved parent", R"({ "name": "Room", "position": [0, 1], "children": [ { "prefab": "Water" } ] })",
       {"object \"Room/Water\": an ancestor of the water must sit at the origin (is at 0, 1)"}},
      {"water whose sprite is elsewhere",
       R"({ "prefab": "Water", "components": [ { "kind": "DynamicWater2D", "sprite": "Backdrop" } ] }, { "name": "Backdrop" })",
       {"object \"Water\": the water's sprite must be the sprite on its own object"}},
      {"water written out by hand, sprite by its own path",
       R"({ "name": "Lake", "components": [ { "kind": "SpriteRenderer" }, { "kind": "DynamicWater2D", "sprite": "Lake" } ] })", {}},
      {"water written out by hand without a sprite", R"({ "name": "Lake", "components": [ { "kind": "DynamicWater2D" } ] })",
       {"object \"Lake\": water needs a SpriteRenderer on its own object"}},
      {"laser moved and turned", R"({ "prefab": "Laser", "position": [4, 2], "rotation": 90 })", {}},
      {"laser scaled", R"({ "prefab": "Laser", "scale": [3, 1] })",
       {"object \"Laser\": a laser must have unit scale (has 3, 1)"}},
      {"laser under a scaled parent", R"({ "name": "Rig", "scale": [1, 2], "children": [ { "prefab": "Laser", "name": "Beam" } ] })",
       {"object \"Rig/Beam\": an ancestor of a laser must have unit scale (has 1, 2)"}},
      {"a prefab holding water, placed off the origin", R"({ "prefab": "Pool", "position": [0, -2] })",
       {"object \"Pool/Water\": an ancestor of the water must sit at the origin (is at 0, -2)"}},
      {"other objects are free", R"({ "prefab": "Moved", "scale": [5, 5], "rotation": 30 })", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(checkScene(c.objects), c.problems) << c.what;
}

TEST(LevelRules, APrefabFileLeavesItsRootToTheLevelLineButNotItsChildren) {
  auto root = Json::parse(R"({ "name": "Pool", "position": [5, 0], "children": [ { "prefab": "Water", "position": [1, 0] } ] })");
  EXPECT_EQ(checkLevelFile(root, FileKind::Prefab, prefabs),
            (std::vector<std::string>{"object \"Pool/Water\": water must sit at the origin (is at 1, 0)"}));
  auto water = Json::parse(R"({ "name": "Water", "position": [5, 0], "components": [ { "kind": "SpriteRenderer" }, { "kind": "DynamicWater2D", "sprite": "." } ] })");
  EXPECT_TRUE(checkLevelFile(water, FileKind::Prefab, prefabs).empty());
}

TEST(LevelRules, TheGamesOwnLevelFilesPassAndABrokenOneIsRefusedWithItsName) {
  const std::string tool = BRINDLE_CHECK_LEVELS;
  const std::string assets = BRINDLE_SOURCE_ASSETS;
  testing_support::TempDir dir;
  auto out = dir.path() / "out.txt";
  EXPECT_EQ(std::system((tool + " " + assets + " >" + out.string() + " 2>&1").c_str()), 0)
      << testing_support::readAll(out);

  auto broken = dir.path() / "Broken.json";
  std::ofstream(broken) << R"({ "objects": [ { "prefab": "Water", "position": [3, 0] } ] })";
  int raw = std::system((tool + " " + assets + " " + broken.string() + " >" + out.string() + " 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(testing_support::readAll(out), broken.string() + ": object \"Water\": water must sit at the origin (is at 3, 0)\n");
}

}  // namespace

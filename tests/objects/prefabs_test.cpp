/*
 * Loads the game's prefabs through the fixture and checks that they are usable. One test searches
 * the object tree of each placed prefab for its component, one loads the JSON files of the prefab
 * folder, and the last puts a laser into a running world and lets it find a wall. The first two
 * look at the loaded templates without stepping the engine; the third needs steps before its beam
 * can be read.
 */
#include <filesystem>
#include <functional>

#include "object_world.h"
#include "platform/render/line_renderer.h"

using namespace eng;

namespace {

class Prefabs : public objects_test::ObjectWorld {};

// Searches depth first and stops at the first match, so a component on a nested child counts as
// well as one on the root.
bool treeHasKind(const GameObject& o, std::string_view kind) {
  if (o.getComponentByKind(kind)) return true;
  for (const GameObject* child : o.transform().children())
    if (treeHasKind(*child, kind)) return true;
  return false;
}

// The first name of a pair is the prefab file, the second the component kind. They can differ: the
// file Laser must contain a LaserSize, and ToxicDrop a toxicDrop with a small first letter.
TEST_F(Prefabs, EveryLevelObjectHasAPrefabThatLoadsAndCarriesIt) {
  // The prefab a designer places for each component, by the component's kind.
  const std::vector<std::pair<const char*, const char*>> placed = {{"SpikeBall", "SpikeBall"},
                                                                   {"FallingSpikeBall", "FallingSpikeBall"},
                                                                   {"SpikeSpawnPoint", "SpikeSpawnPoint"},
                                                                   {"PatrolEnemy", "PatrolEnemy"},
                                                                   {"Sawmill", "Sawmill"},
                                                                   {"RotationEnemy", "RotationEnemy"},
                                                                   {"Car", "Car"},
                                                                   {"ToxicDrop", "toxicDrop"},
                                                                   {"Block", "Block"},
                                                                   {"BoxSpawner", "BoxSpawner"},
                                                                   {"Cambino", "Cambino"},
                                                                   {"StampParticel", "StampParticel"},
                                                                   {"Laser", "LaserSize"},
                                                                   {"DeactivateLaser", "DeactivateLaser"},
                                                                   {"LaserButton", "LaserButton"},
                                                                   {"ChangePlayerSize", "ChangePlayerSize"},
                                                                   {"Mushroom", "Mushroom"},
                                                                   {"BrokenPlank", "BrokenPlank"},
                                                                   {"GrowFlower", "GrowFlower"}};
  for (const auto& [file, kind] : placed) {
    SCOPED_TRACE(file);
    GameObject* t = prefab(file);
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(treeHasKind(*t, kind));
  }
}

TEST_F(Prefabs, EveryPrefabFileLoads) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(BRINDLE_SOURCE_ASSETS) / "prefabs")) {
    // Other files in the folder are skipped. For the rest the stem is the prefab's name, so
    // Laser.json is loaded as "Laser".
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_NE(prefab(entry.path().stem().string().c_str()), nullptr);
  }
}

// A laser from its prefab, placed with one line, finds a wall and kills by its tag.
TEST_F(Prefabs, PlacedLaserFollowsAWallAndItsBeamIsLethal) {
  // The wall is 1 wide and centred at 4.5, so its near face lies at 4.5 - 0.5 = 4, where the beam
  // from the origin has to end.
  box("Wall", {4.5f, 0}, {1, 3});
  GameObject* laser = engine.instantiate(*prefab("Laser"), {0, 0, 0}, 0);
  driver.step(3);
  auto* line = laser->getComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->getPosition(1).x, 4, 1e-4f);
  EXPECT_EQ(laser->tag, "Enemy");
}

}  // namespace

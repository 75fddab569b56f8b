/*
 * Runs the level checker's rules for single files over small hand-written levels and compares the
 * problems they report, word for word, with the expected ones. Most tests parse JSON text, hand it
 * to checkLevelFile with stand-alone lookup functions for prefabs and animators, and walk a table
 * of cases. The scene's name is part of the input, because the finish and multiplayer rules depend
 * on it. The last test runs the checker as a program instead, first on the game's own assets and
 * then on broken files written to a temporary folder, and reads its exit status and output.
 */
#include "level_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/run_program.h"

using level_check::checkLevelFile;
using level_check::FileKind;
using level_check::Json;

namespace {

// Prefabs as the real ones are laid out: water and laser roots at the origin.
std::optional<Json> prefabs(const std::string& name) {
  // The sprite "." stands for the water's own object, which is why this prefab also carries a
  // SpriteRenderer. A scene that places it without further values must pass, so each water case
  // below breaks one thing at a time.
  if (name == "Water")
    return Json::parse(R"({ "name": "Water", "components": [ { "kind": "SpriteRenderer" },
                            { "kind": "DynamicWater2D", "sprite": "." } ] })");
  if (name == "Laser") return Json::parse(R"({ "name": "Laser", "components": [ { "kind": "LaserSize" } ] })");
  // Its root is off the origin, which is allowed for anything that is neither water nor laser; the
  // last case of the first table relies on that.
  if (name == "Moved") return Json::parse(R"({ "name": "Moved", "position": [3, 0] })");
  // A prefab inside a prefab: the checker has to look up Water as well to find the water, and it
  // reports it by the path "Pool/Water".
  if (name == "Pool") return Json::parse(R"({ "name": "Pool", "children": [ { "prefab": "Water" } ] })");
  return std::nullopt;
}

// Takes the text between the brackets of the object list, so a case can pass several objects
// separated by commas, as the one with "Backdrop" does. No scene name or animator lookup is given
// here.
std::vector<std::string> checkScene(const std::string& objects) {
  return checkLevelFile(Json::parse("{ \"objects\": [" + objects + "] }"), FileKind::Scene, prefabs);
}

struct Case {
  const char* what;
  const char* objects;
  // The full list in the order reported; an empty list means the objects must pass. An extra
  // message fails a case just as an absent one does.
  std::vector<std::string> problems;
};

TEST(LevelRules, RefusesMisplacedWaterAndScaledLasers) {
  const Case cases[] = {
      {"water at the origin with its own values",
       R"({ "prefab": "Water", "components": [ { "kind": "DynamicWater2D", "quality": 40 } ] })",
       {}},
      {"water moved",
       R"({ "prefab": "Water", "position": [2, 0] })",
       {"object \"Water\": water must sit at the origin (is at 2, 0)"}},
      {"water turned",
       R"({ "prefab": "Water", "name": "Pond", "rotation": 15 })",
       {"object \"Pond\": water must not be rotated (is turned by 15)"}},
      {"water scaled",
       R"({ "prefab": "Water", "scale": [2, 1] })",
       {"object \"Water\": water must have unit scale (has 2, 1)"}},
      {"depth alone is harmless", R"({ "prefab": "Water", "position": [0, 0, 3], "scale": [1, 1, 0] })", {}},
      {"water under a moved parent",
       R"({ "name": "Room", "position": [0, 1], "children": [ { "prefab": "Water" } ] })",
       {"object \"Room/Water\": an ancestor of the water must sit at the origin (is at 0, 1)"}},
      {"water whose sprite is elsewhere",
       R"({ "prefab": "Water", "components": [ { "kind": "DynamicWater2D", "sprite": "Backdrop" } ] }, { "name": "Backdrop" })",
       {"object \"Water\": the water's sprite must be the sprite on its own object"}},
      {"water written out by hand, sprite by its own path",
       R"({ "name": "Lake", "components": [ { "kind": "SpriteRenderer" }, { "kind": "DynamicWater2D", "sprite": "Lake" } ] })",
       {}},
      {"water written out by hand without a sprite",
       R"({ "name": "Lake", "components": [ { "kind": "DynamicWater2D" } ] })",
       {"object \"Lake\": water needs a SpriteRenderer on its own object"}},
      {"laser moved and turned", R"({ "prefab": "Laser", "position": [4, 2], "rotation": 90 })", {}},
      {"laser scaled",
       R"({ "prefab": "Laser", "scale": [3, 1] })",
       {"object \"Laser\": a laser must have unit scale (has 3, 1)"}},
      {"laser under a scaled parent",
       R"({ "name": "Rig", "scale": [1, 2], "children": [ { "prefab": "Laser", "name": "Beam" } ] })",
       {"object \"Rig/Beam\": an ancestor of a laser must have unit scale (has 1, 2)"}},
      {"a prefab holding water, placed off the origin",
       R"({ "prefab": "Pool", "position": [0, -2] })",
       {"object \"Pool/Water\": an ancestor of the water must sit at the origin (is at 0, -2)"}},
      {"other objects are free", R"({ "prefab": "Moved", "scale": [5, 5], "rotation": 30 })", {}},
  };
  // The strings are compared whole, so the object path and the way numbers are printed ("2, 0",
  // not "2.0, 0.0") are part of what is tested.
  for (const Case& c : cases) EXPECT_EQ(checkScene(c.objects), c.problems) << c.what;
}

TEST(LevelRules, APrefabFileLeavesItsRootToTheLevelLineButNotItsChildren) {
  // The root's own position, 5, 0, would count as a moved ancestor in a scene. In a prefab file it
  // draws no message, since whoever places the prefab sets its position; the child's 1, 0 stays
  // wrong wherever the prefab goes, so it is the one problem expected.
  auto root = Json::parse(
      R"({ "name": "Pool", "position": [5, 0], "children": [ { "prefab": "Water", "position": [1, 0] } ] })");
  EXPECT_EQ(checkLevelFile(root, FileKind::Prefab, prefabs),
            (std::vector<std::string>{"object \"Pool/Water\": water must sit at the origin (is at 1, 0)"}));
  // Here the root is the water itself, and its position is let through for the same reason.
  auto water = Json::parse(
      R"({ "name": "Water", "position": [5, 0], "components": [ { "kind": "SpriteRenderer" }, { "kind": "DynamicWater2D", "sprite": "." } ] })");
  EXPECT_TRUE(checkLevelFile(water, FileKind::Prefab, prefabs).empty());
}

// A multiplayer level made of its parts, each of which a case can break.
struct Multiplayer {
  // The defaults make a level that passes. A case names just the member it changes, so its
  // expected problem comes from that one change.
  int creatures = 4;
  int places = 4;
  bool shootText = true;
  // Five texts a column and four trophy rows are the smallest numbers the rule accepts, so a case
  // that lowers one of them by one already fails.
  int playerTexts = 5, rankTexts = 5, trophyRows = 4;
  bool blink = true;
  // False gives creature P2 the direction arrow as its first child, with a sprite on it, so that a
  // sprite on the first child alone is not enough to pass as a turn marker.
  bool markerFirst = true;
};

// The creature's root is called Player, but each scene object overrides that name, so problems
// speak of "P1" or "P2". Names other than Creature go on to the plain prefabs.
std::optional<Json> mpPrefabs(const std::string& name) {
  if (name == "Creature")
    return Json::parse(R"({ "name": "Player", "components": [ { "kind": "Animator", "controller": "Blinking" },
                            { "kind": "PlayerController", "directionArrow": "DirectionArrow" } ],
                            "children": [ { "name": "TurnMarker", "components": [ { "kind": "SpriteRenderer" } ] },
                                          { "name": "DirectionArrow" } ] })");
  return prefabs(name);
}

// Stands in for the animator files: the rule follows a creature's controller name to its states
// and looks for "Blink" there. Plain differs from Blinking in lacking that state.
std::optional<Json> animators(const std::string& name) {
  if (name == "Blinking") return Json::parse(R"({ "states": { "Idle": {}, "Blink": {} } })");
  if (name == "Plain") return Json::parse(R"({ "states": { "Idle": {} } })");
  return std::nullopt;
}

// Builds the scene from the parts in m and checks it under the given name. The turn manager is
// added whatever m says, so no case here depends on the name alone.
std::vector<std::string> checkMultiplayer(const Multiplayer& m, const std::string& name = "MultiplayerLevel_0") {
  Json objects = Json::array();
  objects.push_back(Json::parse(R"({ "name": "Turns", "components": [ { "kind": "MultiplayerManager" } ] })"));
  for (int i = 0; i < m.creatures; ++i) {
    Json creature = {{"prefab", "Creature"}, {"name", "P" + std::to_string(i)}};
    // Overrides the Animator and leaves the rest to the prefab. P1 must still count as a creature
    // through the prefab's PlayerController, or the case would also report three creatures.
    if (!m.blink && i == 1)
      creature["components"] = Json::parse(R"([ { "kind": "Animator", "controller": "Plain" } ])");
    // Written out in full instead of using the prefab, because the prefab would bring its
    // TurnMarker child along as the first one.
    if (!m.markerFirst && i == 2)
      creature = Json::parse(R"({ "name": "P2", "components": [ { "kind": "Animator", "controller": "Blinking" },
                                  { "kind": "PlayerController", "directionArrow": "DirectionArrow" } ],
                                  "children": [ { "name": "DirectionArrow", "components": [ { "kind": "SpriteRenderer" } ] } ] })");
    objects.push_back(creature);
  }
  for (int i = 0; i < m.places; ++i) objects.push_back({{"name", "S" + std::to_string(i)}, {"tag", "StartPosition"}});
  if (m.shootText)
    objects.push_back(Json::parse(R"({ "name": "Turn", "tag": "ShootText", "components": [ { "kind": "Text" } ] })"));
  // Builds one column of the result table: an object whose tag is also its name, with the given
  // number of children that each hold a Text. With 0 the column is still there but empty, which
  // gives "holds 0 texts" rather than a problem about the tag.
  auto column = [](const char* tag, int texts) {
    Json c = {{"name", tag}, {"tag", tag}, {"children", Json::array()}};
    for (int i = 0; i < texts; ++i)
      c["children"].push_back(
          {{"name", "R" + std::to_string(i)}, {"components", Json::parse(R"([ { "kind": "Text" } ])")}});
    return c;
  };
  Json wins = {{"name", "Wins"}, {"tag", "WinsGrid"}, {"children", Json::array()}};
  for (int i = 0; i < m.trophyRows; ++i)
    wins["children"].push_back(
        {{"name", "W" + std::to_string(i)}, {"components", Json::parse(R"([ { "kind": "HorizontalLayoutGroup" } ])")}});
  // The three grids sit one level down, under Result, so the checker has to search for tags below
  // the top objects too.
  objects.push_back(
      {{"name", "Result"}, {"children", {column("PlayerGrid", m.playerTexts), column("RankGrid", m.rankTexts), wins}}});
  return checkLevelFile(Json{{"objects", objects}}, FileKind::Scene, mpPrefabs, animators, name);
}

TEST(LevelRules, AMultiplayerLevelNeedsFourCreaturesWithBlinkAndMarkerAndTheTaggedParts) {
  struct MpCase {
    const char* what;
    Multiplayer level;
    std::vector<std::string> problems;
  };
  // The creature count is exact, so both 3 and 5 are refused, while start places have just a lower
  // bound: 3 fail and 6 pass.
  const MpCase cases[] = {
      {"complete", {}, {}},
      {"three creatures", {.creatures = 3}, {"multiplayer level: has 3 creatures, needs exactly 4"}},
      {"five creatures", {.creatures = 5}, {"multiplayer level: has 5 creatures, needs exactly 4"}},
      {"three start places",
       {.places = 3},
       {"multiplayer level: has 3 objects tagged \"StartPosition\", needs at least 4"}},
      {"six start places", {.places = 6}, {}},
      {"no turn text", {.shootText = false}, {"multiplayer level: has no text tagged \"ShootText\""}},
      {"short name column", {.playerTexts = 4}, {"multiplayer level: \"PlayerGrid\" holds 4 texts, needs at least 5"}},
      {"no rank column", {.rankTexts = 0}, {"multiplayer level: \"RankGrid\" holds 0 texts, needs at least 5"}},
      {"three trophy rows",
       {.trophyRows = 3},
       {"multiplayer level: \"WinsGrid\" holds 3 horizontal layout groups, needs at least 4"}},
      {"a creature that cannot blink",
       {.blink = false},
       {"multiplayer level: creature \"P1\" has no animator with a \"Blink\" state"}},
      {"the arrow first",
       {.markerFirst = false},
       {"multiplayer level: creature \"P2\" has no turn marker (a first child with a sprite, before the direction "
        "arrow)"}},
  };
  for (const MpCase& c : cases) EXPECT_EQ(checkMultiplayer(c.level), c.problems) << c.what;
  // A single-player scene with one creature is none of this rule's business; a scene named
  // as a multiplayer level is, even without its turn manager.
  EXPECT_TRUE(checkLevelFile(Json::parse(R"({ "objects": [ { "prefab": "Creature" } ] })"), FileKind::Scene, mpPrefabs,
                             animators, "Level_3")
                  .empty());
  auto named =
      checkLevelFile(Json::parse(R"({ "objects": [] })"), FileKind::Scene, mpPrefabs, animators, "MultiplayerLevel_7");
  // Looks for one message among the others instead of comparing the list, because an empty scene
  // breaks the other multiplayer rules as well.
  EXPECT_NE(std::find(named.begin(), named.end(), "multiplayer level: has 0 creatures, needs exactly 4"), named.end());
}

// A finish area as the levels write it: a box collider with the basket as its child, the
// picture 1.2 square with its floor 0.072 above its lower edge.
std::string finishArea(const std::string& finish, const std::string& box, const std::string& basket) {
  // The three arguments are pasted between JSON members, so each must be empty or end with a
  // comma. The first goes to the finish object, the second to its box and the third to the basket
  // child.
  return R"({ "name": "Finish", "tag": "Finish", )" + finish + R"( "components": [ { "kind": "BoxCollider2D", )" + box +
         R"( "isTrigger": true } ], "children": [ { "name": "Flag", )" + basket +
         R"( "components": [ { "kind": "SpriteRenderer", "sprite": "finish", "size": [1.2, 1.2] } ] } ] })";
}

TEST(LevelRules, AFinishAreaMatchesTheBasketDrawnOnIt) {
  // The height at which the basket's floor meets the bottom of a box 1 high: the picture's lower
  // edge is at 0.028 - 0.6 = -0.572, and its floor 0.072 higher, at -0.5.
  const std::string sitting = R"("position": [0, 0.028],)";
  struct FinishCase {
    const char* what;
    std::string objects;
    std::vector<std::string> problems;
  };
  // The width may be 0.8 to 1.6 times the basket's, both ends included: 0.96 to 1.92 for a basket
  // 1.2 wide. Scale counts for both, so at scale 2 a box of 1.6 is 3.2 wide against a basket of
  // 2.4 and passes, while a box of 2 is 4 wide and exceeds 3.84. The check after the loop takes
  // the whole-floor case by its index 3, so new cases belong behind it.
  const FinishCase cases[] = {
      {"the levels' own", finishArea(R"("position": [3, -3],)", R"("size": [1.6, 1],)", sitting), {}},
      {"as narrow as allowed", finishArea("", R"("size": [0.96, 1],)", sitting), {}},
      {"as wide as allowed", finishArea("", R"("size": [1.92, 1],)", sitting), {}},
      {"the whole floor",
       finishArea("", R"("size": [7.4, 1],)", sitting),
       {"object \"Finish\": the finish area is 7.4 wide, the basket 1.2: it needs 0.96 to 1.92"}},
      {"narrower than the basket",
       finishArea("", R"("size": [0.9, 1],)", sitting),
       {"object \"Finish\": the finish area is 0.9 wide, the basket 1.2: it needs 0.96 to 1.92"}},
      {"a scaled basket needs a scaled area", finishArea(R"("scale": [2, 1],)", R"("size": [1.6, 1],)", sitting), {}},
      {"scaled wider",
       finishArea(R"("scale": [2, 1],)", R"("size": [2, 1],)", sitting),
       {"object \"Finish\": the finish area is 4 wide, the basket 2.4: it needs 1.92 to 3.84"}},
      {"the basket floating over the area's bottom",
       finishArea("", R"("size": [1.6, 1],)", R"("position": [0, 0.3],)"),
       {"object \"Finish\": the finish area's bottom is at -0.5, the basket's floor at -0.228"}},
      {"reaching high over the rim",
       finishArea("", R"("size": [1.6, 2], "offset": [0, 0.5],)", sitting),
       {"object \"Finish\": the finish area's top is at 1.5, more than 1 above the basket's rim at -0.116"}},
      {"the basket beside the area",
       finishArea("", R"("size": [1.6, 1],)", R"("position": [0.5, 0.028],)"),
       {"object \"Finish\": the basket stands at x 0.5, off the finish area's middle at 0"}},
      {"no basket",
       R"({ "name": "Goal", "tag": "Finish", "components": [ { "kind": "BoxCollider2D", "size": [1.6, 1] } ] })",
       {"object \"Goal\": the finish area has no basket (a child drawing the \"finish\" sprite)"}},
  };
  // The name Level_9 is what brings the finish rule into play; the same wide finish passes below
  // under a showcase's name.
  for (const FinishCase& c : cases)
    EXPECT_EQ(
        checkLevelFile(Json::parse("{ \"objects\": [" + c.objects + "] }"), FileKind::Scene, prefabs, {}, "Level_9"),
        c.problems)
        << c.what;
  // Rooms that are not levels (the showcases, test rooms) may draw their finish as they like.
  EXPECT_TRUE(checkLevelFile(Json::parse("{ \"objects\": [" + cases[3].objects + "] }"), FileKind::Scene, prefabs, {},
                             "Showcase_Fire")
                  .empty());
}

TEST(LevelRules, TheGamesOwnLevelFilesPassAndABrokenOneIsRefusedWithItsName) {
  const std::string tool = BRINDLE_CHECK_LEVELS;
  const std::string assets = BRINDLE_SOURCE_ASSETS;
  testing_support::TempDir dir;
  auto out = dir.path() / "out.txt";
  // The first run has no extra file and must exit with 0. Both output streams go into one file,
  // which each later run overwrites, so every read sees the messages of the latest run alone.
  EXPECT_EQ(std::system((tool + " " + assets + " >" + out.string() + " 2>&1").c_str()), 0)
      << testing_support::readAll(out);

  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // the checker starts.
  auto broken = dir.path() / "Broken.json";
  std::ofstream(broken) << R"({ "objects": [ { "prefab": "Water", "position": [3, 0] } ] })";
  int raw = std::system((tool + " " + assets + " " + broken.string() + " >" + out.string() + " 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  // Comparing the whole output also proves that the checker prints nothing besides the broken
  // file's one problem, which is led by the path as it was given.
  EXPECT_EQ(testing_support::readAll(out),
            broken.string() + ": object \"Water\": water must sit at the origin (is at 3, 0)\n");

  // A level whose finish area is widened to the whole floor.
  Json wide = Json::parse(testing_support::readAll(std::filesystem::path(assets) / "scenes" / "Level_4.json"));
  // Changes the width in the first component of the finish, so Level_4 must keep its box collider
  // first there. The rest of the level stays as the game has it.
  for (Json& object : wide["objects"])
    if (object.value("tag", "") == "Finish") object["components"][0]["size"][0] = 7.4;
  // The copy keeps the level's file name, since the finish rule goes by the name of the scene.
  auto widened = dir.path() / "Level_4.json";
  std::ofstream(widened) << wide.dump();
  raw = std::system((tool + " " + assets + " " + widened.string() + " >" + out.string() + " 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(
      testing_support::readAll(out),
      widened.string() + ": object \"Finish\": the finish area is 7.4 wide, the basket 1.2: it needs 0.96 to 1.92\n");

  // A multiplayer level with one of its four creatures missing.
  Json level =
      Json::parse(testing_support::readAll(std::filesystem::path(assets) / "scenes" / "MultiplayerLevel_0.json"));
  // A reference, so that the removal reaches the level that is written out below.
  auto& objects = level["objects"];
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if (it->value("name", "") == "Player4") {
      // Erasing invalidates the loop's iterator, so the loop has to end here. The creature is
      // found by name: if the level called it something else, nothing would be removed and the
      // expected exit status 1 would not come.
      objects.erase(it);
      break;
    }
  auto cut = dir.path() / "MultiplayerLevel_0.json";
  std::ofstream(cut) << level.dump();
  raw = std::system((tool + " " + assets + " " + cut.string() + " >" + out.string() + " 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(testing_support::readAll(out), cut.string() + ": multiplayer level: has 3 creatures, needs exactly 4\n");
}

}  // namespace

// The level checker's rules over whole levels: near-copies by the terrain raster's overlap,
// props that float, slopes that let the creature slide too long, and the files of faults the
// levels have today.
#include "level_set_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/run_program.h"
#include "copy_measure.h"
#include "surface_rules.h"

namespace {

using level_check::Json;

// For levels written out in full: a prefab name would find nothing here.
level_check::PrefabLookup noPrefabs() {
  return [](const std::string&) -> std::optional<Json> { return std::nullopt; };
}

// A solid box given by its centre and full size. The room's floor at y -4 with height 1 therefore
// has its top at -3.5, the height that the terrain and props below are placed against.
Json ground(const std::string& name, double x, double y, double w, double h, double friction = 0.4) {
  return {{"name", name},
          {"tag", "Ground"},
          {"position", {x, y}},
          {"components", {{{"kind", "BoxCollider2D"}, {"size", {w, h}}, {"friction", friction}}}}};
}

// A room with its outer walls and floor, the creature at `start`, the finish at `finish`, and `terrain`.
level_check::LevelLayout room(std::vector<double> start, std::vector<double> finish, std::vector<Json> terrain) {
  // The frame is the same in every room, so two rooms differ just by start, finish and terrain.
  // The raster must leave this frame out, or its large shared area would make any two rooms look
  // alike.
  Json objects = {{{"name", "Main Camera"},
                   {"position", {0, 0, -10}},
                   {"components", {{{"kind", "Camera"}, {"orthographicSize", 5}}}}},
                  {{"name", "Player"},
                   {"position", start},
                   {"components", {{{"kind", "PlayerController"}}, {{"kind", "BoxCollider2D"}, {"size", {0.8, 0.8}}}}}},
                  {{"name", "Finish"},
                   {"tag", "Finish"},
                   {"position", finish},
                   {"components", {{{"kind", "BoxCollider2D"}, {"isTrigger", true}}}}},
                  ground("Ground", 0, -4, 18, 1),
                  ground("WallLeft", -8.9, 0.5, 0.4, 11),
                  ground("WallRight", 8.9, 0.5, 0.4, 11),
                  ground("Ceiling", 0, 5.8, 18, 0.4)};
  // The list was taken by value, so moving out of it leaves the caller's objects as they were.
  for (Json& t : terrain) objects.push_back(std::move(t));
  return level_check::readLayout(Json{{"objects", objects}}, noPrefabs());
}

// The order matters for the shift in the result: it is the one that brings b onto a.
level_check::Likeness compare(const level_check::LevelLayout& a, const level_check::LevelLayout& b) {
  return level_check::likeness(a, level_check::terrainRaster(a), b, level_check::terrainRaster(b));
}

TEST(CopyMeasure, NearCopiesUnderShiftsAndMirroringButNotBeyond) {
  const Json thorns = {{"name", "Thorns"},
                       {"tag", "Enemy"},
                       {"position", {0, -3.3}},
                       {"components", {{{"kind", "BoxCollider2D"}, {"size", {4, 0.4}}}}}};
  // Start, finish, shelf and tower are placed so that a mirrored or shifted room can be told from
  // this one; the thorns lie across the middle and look the same from both sides.
  const auto base = room({-6, -3}, {6, -3}, {ground("Shelf", 2, 0, 2, 1), ground("Tower", -2, -1.5, 1, 3), thorns});
  struct Case {
    const char* what;
    level_check::LevelLayout other;
    bool nearCopy;
  };
  Json shiftedThorns = thorns;
  // The thorns move by 1 like everything else in the shifted room; left behind, they would lower
  // the overlap.
  shiftedThorns["position"] = {1, -3.3};
  Json mirroredThorns = thorns;
  // The checks after the loop pick the first three cases by index, so their order must stay.
  const Case cases[] = {
      {"shifted a unit across",
       room({-5, -3}, {7, -3}, {ground("Shelf", 3, 0, 2, 1), ground("Tower", -1, -1.5, 1, 3), shiftedThorns}), true},
      {"mirrored",
       room({6, -3}, {-6, -3}, {ground("Shelf", -2, 0, 2, 1), ground("Tower", 2, -1.5, 1, 3), mirroredThorns}), true},
      {"the same terrain with the finish moved",
       room({-6, -3}, {6, 2}, {ground("Shelf", 2, 0, 2, 1), ground("Tower", -2, -1.5, 1, 3), thorns}), false},
      {"shifted three units, beyond the two allowed",
       room({-3, -3}, {9, -3},
            {ground("Shelf", 5, 0, 2, 1),
             ground("Tower", 1, -1.5, 1, 3),
             {{"name", "Thorns"},
              {"tag", "Enemy"},
              {"position", {3, -3.3}},
              {"components", {{{"kind", "BoxCollider2D"}, {"size", {4, 0.4}}}}}}}),
       false},
      {"other terrain", room({-6, -3}, {6, -3}, {ground("Island", -3, 2, 3, 0.5), thorns}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compare(base, c.other).nearCopy, c.nearCopy) << "overlap " << compare(base, c.other).overlap;
  }
  EXPECT_TRUE(compare(base, cases[1].other).mirrored);
  // The other room was built 1 to the right, so it has to go back by 1 to cover the base.
  EXPECT_DOUBLE_EQ(compare(base, cases[0].other).shiftX, -1.0);
  // This room fails as a near-copy although its terrain matches: the finish went from y -3 to 2,
  // so overlap alone does not decide.
  EXPECT_GT(compare(base, cases[2].other).overlap, 0.99) << "the terrain itself is the same";
}

TEST(CopyMeasure, TheRasterHoldsPolygonsEdgesAndStillThornsButNotTheRoomOrMovingThings) {
  // Counts the filled cells. A cell is 0.25 on a side, so it covers 0.0625 square units.
  auto cells = [](const level_check::LevelLayout& l) {
    const level_check::Raster r = level_check::terrainRaster(l);
    return static_cast<double>(std::count(r.cells.begin(), r.cells.end(), 1));
  };
  const Json triangle = {
      {"name", "Hill"},
      {"tag", "Ground"},
      {"components", {{{"kind", "PolygonCollider2D"}, {"points", {{-2, -3.5}, {2, -3.5}, {0, -1.5}}}}}}};
  // An edge has no area, so it must be drawn as a line instead of being filled. It lies halfway
  // between the quarter lines -3.5 and -3.25, away from a border between two rows, and 4 units
  // give about 16 cells.
  const Json edge = {{"name", "Ramp"},
                     {"tag", "Ground"},
                     {"components", {{{"kind", "EdgeCollider2D"}, {"points", {{-2, -3.375}, {2, -3.375}}}}}}};
  const Json car = {{"name", "Car"},
                    {"tag", "Ground"},
                    {"position", {0, 0}},
                    {"components", {{{"kind", "Rigidbody2D"}}, {{"kind", "BoxCollider2D"}, {"size", {2, 1}}}}}};
  EXPECT_EQ(cells(room({-6, -3}, {6, -3}, {})), 0.0) << "outer walls, ceiling and floor are left out";
  // The base of 4 and the height of 2 make an area of 4, or 64 cells; the tolerance of 8 leaves
  // room for cells that the slanted sides cut.
  EXPECT_NEAR(cells(room({-6, -3}, {6, -3}, {triangle})), 4.0 / 0.0625, 8) << "the triangle's area in cells";
  EXPECT_NEAR(cells(room({-6, -3}, {6, -3}, {edge})), 4 / 0.25, 2) << "a line of cells along the edge";
  EXPECT_EQ(cells(room({-6, -3}, {6, -3}, {car})), 0.0) << "a body that moves is not terrain";
}

TEST(SurfaceRules, APropStandsOnATopAndASlopeMayNotSlideTheCreatureLong) {
  auto torch = [](double x, double y) {
    return Json{{"prefab", "TikiTorch"}, {"name", "Torch"}, {"position", {x, y}}};
  };
  // The torch has no collider, so its foot comes from the sprite: 1 high around its position, it
  // ends 0.5 below it. At y -3 it meets the floor's top at -3.5, and at -2.7 it hangs 0.30 above.
  const level_check::PrefabLookup prefabs = [](const std::string& name) -> std::optional<Json> {
    if (name != "TikiTorch") return std::nullopt;
    return Json{{"name", "TikiTorch"}, {"components", {{{"kind", "SpriteRenderer"}, {"size", {0.4, 1}}}}}};
  };
  auto level = [&](std::vector<Json> objects) { return level_check::readLayout(Json{{"objects", objects}}, prefabs); };
  // Rises 2 over 8 units, from -3.5 to -1.5, so under a torch at x 0 the surface is at -2.5. No
  // friction is set, which leaves the default in force.
  const Json slope = {
      {"name", "Hill"},
      {"tag", "Ground"},
      {"components", {{{"kind", "PolygonCollider2D"}, {"points", {{-4, -3.5}, {4, -3.5}, {4, -1.5}}}}}}};
  // The rock has no collider, just a child's picture 1 high, whose top at 0.5 must count as a
  // surface for the torch at y 1.
  const Json picture = {
      {"name", "Rock"},
      {"tag", "Ground"},
      {"position", {5, 0}},
      {"children", {{{"name", "Picture"}, {"components", {{{"kind", "SpriteRenderer"}, {"size", {2, 1}}}}}}}}};
  struct Case {
    const char* what;
    std::vector<Json> objects;
    std::string problem;  // empty: none
  };
  const Case cases[] = {
      {"on a box's top", {ground("Floor", 0, -4, 10, 1), torch(0, -3)}, ""},
      {"0.3 above it",
       {ground("Floor", 0, -4, 10, 1), torch(0, -2.7)},
       "prop \"Torch\" (TikiTorch) floats 0.30 units off the nearest surface"},
      {"on a slope, where it stands", {slope, torch(0, -2.5 + 0.5)}, ""},
      {"on a drawn rock", {picture, torch(5, 1)}, ""},
      {"over nothing", {torch(0, 0)}, "prop \"Torch\" (TikiTorch) has no surface under it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = level_check::floatingProps(level(c.objects));
    // The message with front() is built just when the check fails, which means there is a first
    // problem to show.
    if (c.problem.empty())
      EXPECT_TRUE(problems.empty()) << problems.front();
    else
      EXPECT_EQ(problems, std::vector<std::string>{c.problem});
  }

  // 14 degrees over 8 units: without friction the creature slides 2.6 s; with the usual friction it stays.
  Json slippery = slope;
  // With no friction the pull along the slope is 9.81 * 0.2425 = 2.38, and its length is 8.25, so
  // the slide takes the root of 2 * 8.25 / 2.38, about 2.6 s. Friction above the gradient of 0.25
  // holds the creature still.
  slippery["components"][0]["friction"] = 0.0;
  EXPECT_EQ(level_check::longSlides(level({slippery})),
            std::vector<std::string>{
                "slope of \"Hill\" from (4.0, -1.5) to (-4.0, -3.5): the creature slides down it for 2.6 s"});
  EXPECT_TRUE(level_check::longSlides(level({slope})).empty());
  Json shortSlope = slippery;
  // The same gradient and still no friction, but about 2.06 long, which takes some 1.3 s. Length
  // alone makes the difference.
  shortSlope["components"][0]["points"] = {{-1, -3.5}, {1, -3.5}, {1, -3}};
  EXPECT_TRUE(level_check::longSlides(level({shortSlope})).empty()) << "short enough to slide in under 2 s";
}

TEST(LevelSetRules, KnownFaultsPassNewOnesAndGoneOnesAreRefused) {
  const std::vector<level_check::Fault> found{{"Level_5 Level_8", "Level_5 and Level_8 are near-copies"},
                                              {"Level_20 Level_34", "Level_20 and Level_34 are near-copies"}};
  // Text after # and blank lines are dropped, and a run of spaces inside a key becomes one, so a
  // list may be aligned and annotated freely.
  const auto known = level_check::knownKeys("# today's\nLevel_5 Level_8\nLevel_26   Level_39  # the sticky pad\n\n");
  EXPECT_EQ(known, (std::set<std::string>{"Level_5 Level_8", "Level_26 Level_39"}));
  // The comparison works both ways: a fault that is not listed is new, and a listed one that was
  // not found must leave the list. Level_5 with Level_8 is in both and draws no message.
  EXPECT_EQ(level_check::compareWithKnown(found, known, "near-copy", "known.txt"),
            (std::vector<std::string>{"new near-copy: Level_20 and Level_34 are near-copies",
                                      "no longer a near-copy: Level_26 Level_39, remove it from known.txt"}));

  // The game's own levels against empty lists: every fault the game's own lists still admit is
  // refused by name, so a list that says less than the levels hold cannot pass.
  testing_support::TempDir empty;
  const char* lists[] = {"known_near_copies.txt", "known_floating_props.txt", "known_long_slides.txt"};
  // Creates the files with nothing in them, so the checker finds its lists but they admit no
  // fault.
  for (const char* file : lists) std::ofstream(empty / file) << "";
  const auto run = testing_support::runProgram(
      BRINDLE_CHECK_LEVELS, std::string(BRINDLE_SOURCE_ASSETS) + " --known " + empty.path().string());
  std::size_t listed = 0;
  for (const char* file : lists) {
    std::ifstream in(std::filesystem::path(BRINDLE_SOURCE_ASSETS).parent_path() / "tools/level_check" / file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& key : level_check::knownKeys(text)) {
      ++listed;
      // A key is two parts with a space between: two levels for a near-copy, and a level and an
      // object's name for the other lists. The object's name appears in quotes in the messages.
      const std::string first = key.substr(0, key.find(' ')), second = key.substr(key.find(' ') + 1);
      const bool named =
          std::string(file) == "known_near_copies.txt"
              ? run.out.find("levels: new near-copy: " + first + " and " + second + " are near-copies: ") !=
                    std::string::npos
              : run.out.find("levels: new ") != std::string::npos && run.out.find(first + ": ") != std::string::npos &&
                    run.out.find("\"" + second + "\"") != std::string::npos;
      EXPECT_TRUE(named) << file << ": " << key << "\n" << run.out;
    }
  }
  // The expected status follows the real lists: with at least one key in them the run must be
  // refused, and once all three are empty the levels must pass.
  EXPECT_EQ(run.status, listed > 0 ? 1 : 0) << run.out;
}

}  // namespace

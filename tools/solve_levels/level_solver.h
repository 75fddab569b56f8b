#pragma once
// Searches a level for shots that win it, by playing it on the headless engine as the
// command line's replays do: the pointer aims from the creature's screen position and W is
// held for a whole number of frames. What it finds is written as a replay.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "shot_end.h"

namespace eng {
class Engine;
}

namespace solver {

// One pointer-and-W shot, aimed when the creature is at rest.
struct Shot {
  long aimFrame = 0;        // the frame in which the pointer moves to the aim
  eng::Vec2 creaturePixel;  // the creature's screen position then
  double angleDegrees = 0;  // direction of the aim from the creature, counter-clockwise from +x
  int holdFrames = 0;       // frames W is held (90 is full force)
};

struct ShotResult {
  bool won = false;
  int leaves = 0;
  int shoots = 0;
  long endFrame = 0;  // the win, the death, the end of the rest, or the time limit
  bool died = false;
  eng::Vec2 restPixel;  // where the creature rests (zero when it did not come to rest)
  eng::Vec2 restWorld;
  std::vector<WallContact> walls;  // walls the resting creature touches
};

// How long a shot is followed: until it is over by shot_end.h's rule, or (to check that rule)
// until a win, a death or the time limit, whatever the creature does in between.
enum class ShotJudge { UntilRest, ToTheLimit };

struct Grid {
  int angles = 100;  // spread evenly over kLowestAngle to kHighestAngle
  int holds = 40;    // spread evenly over 1 to 90 frames
  int size() const { return angles * holds; }
};

// A place where shots leave the creature resting against a wall, rounded to half a unit.
struct WallRest {
  std::string wall;
  double height = 0;
  eng::Vec2 world;
  int shots = 0;  // how many of the shots tried came to rest there
};

struct LevelReport {
  std::string scene;
  int bonusShoots = 0;
  int firstShotsTried = 0;
  int firstShotWins = 0;        // wins with three leaves in one shot
  int firstShotsUnsettled = 0;  // first shots still going at the time limit
  int fewestShots = 0;          // 0: no three-leaf win found
  // The second-shot grid from the resting place the winning second shot was found from.
  int secondShotsTried = 0;
  int secondShotWins = 0;
  std::vector<Shot> winningShots;
  long winFrame = 0;
  std::vector<WallRest> wallRests;
  std::string error;  // the scene could not be played
};

// How hard a level is, from what the search found: the rarer a first-shot win, the harder
// (0 when every shot wins, about 3.6 for one win in 4,000; a first-shot win that only the
// level's replay has counts as one in twice the grid); a level won only in two shots starts at
// 4, by the rarity of its second shot; one that only its own replay wins in two or more is 8.
// nullopt: no win at all.
std::optional<double> hardness(const LevelReport& report, int knownShots);

// A random sample of first shots, each followed to its very end (ShotJudge::ToTheLimit).
struct SampleReport {
  int shots = 0;
  int wins = 0;  // wins with three leaves
  std::vector<Shot> winners;
  std::string error;
};

class LevelSolver {
 public:
  LevelSolver(std::filesystem::path assetsDir, std::filesystem::path scratchDir, std::string scene);

  // Searches one shot over the grid, then a second shot from the best resting places.
  LevelReport solve(const Grid& grid);
  // The first shot of an aim and a hold, fired once the creature is first ready; none (with
  // the reason) when the scene cannot be played.
  std::optional<Shot> firstShot(double angleDegrees, int holdFrames, std::string& error);
  // Plays a plan of shots from a fresh start; the result is that of the last shot.
  ShotResult play(const std::vector<Shot>& shots, ShotJudge judge = ShotJudge::UntilRest);
  // `count` first shots drawn with the seed, uniformly over the grid's range of aims and the
  // holds of 1 to 90 frames (full force), each followed to a win, a death or the time limit.
  SampleReport sample(int count, std::uint64_t seed);
  // Whether a replay file (played as the command line plays it) wins with three leaves.
  bool winsWithThreeLeaves(const std::filesystem::path& replayFile);

  // The replay file of a plan, ending a second after its win so the save is written.
  static std::string replayText(const std::vector<Shot>& shots, long winFrame, const std::string& comment);

 private:
  struct Start {
    long readyFrame = 0;
    eng::Vec2 creaturePixel;
    eng::Vec2 finishWorld;
    int bonusShoots = 0;
  };
  std::optional<Start> findStart(std::string& error);
  eng::Result<void> load(eng::Engine& engine) const;
  std::vector<Shot> gridShots(const Grid& grid, long aimFrame, eng::Vec2 creaturePixel) const;
  static void noteWalls(const ShotResult& result, std::vector<WallRest>& rests);

  std::filesystem::path assetsDir_;
  std::filesystem::path scratchDir_;
  std::string scene_;
};

}  // namespace solver

#include "level_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "app/headless_run.h"
#include "level/game_manager.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level/star_calculation.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/headless_driver.h"
#include "platform/physics/rigidbody_2d.h"
#include "shot_end.h"

namespace solver {

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
// Aims from a little below the horizontal on the right, over the top, to a little below it
// on the left: shots into the ground beneath the creature never go anywhere.
constexpr double kLowestAngle = -30;
constexpr double kHighestAngle = 210;
constexpr int kFullForceFrames = 90;  // W held 1.5 s
constexpr int kAimToPressFrames = 6;
constexpr double kPointerDistance = 200;

// An event in frame k: times are checked against the end of each frame.
double frameTime(long frame) { return (static_cast<double>(frame) - 0.5) / 60.0; }

eng::Vec2 pointerFor(const Shot& shot) {
  const double radians = shot.angleDegrees * M_PI / 180.0;
  const double dx = std::cos(radians), dy = std::sin(radians);
  // The pointer stays on the screen, as a person's would: the aim keeps its direction and
  // comes closer to the creature near an edge.
  double distance = kPointerDistance;
  auto fit = [&](double from, double step, double limit) {
    if (step > 1e-9) distance = std::min(distance, (limit - from) / step);
    if (step < -1e-9) distance = std::min(distance, (0 - from) / step);
  };
  fit(shot.creaturePixel.x, dx, kScreenWidth - 1);
  fit(shot.creaturePixel.y, dy, kScreenHeight - 1);
  distance = std::max(distance, 20.0);
  return {static_cast<float>(std::round(shot.creaturePixel.x + dx * distance)),
          static_cast<float>(std::round(shot.creaturePixel.y + dy * distance))};
}

std::string shotEvents(const Shot& shot) {
  const eng::Vec2 pointer = pointerFor(shot);
  const long press = shot.aimFrame + kAimToPressFrames;
  char text[200];
  std::snprintf(text, sizeof text, "at %.4f pointer %g %g\nat %.4f key down W\nat %.4f key up W\n",
                frameTime(shot.aimFrame), pointer.x, pointer.y, frameTime(press), frameTime(press + shot.holdFrames));
  return text;
}

long releaseFrame(const Shot& shot) { return shot.aimFrame + kAimToPressFrames + shot.holdFrames; }

struct Creature {
  brindle::PlayerController* controller = nullptr;
  brindle::PlayerCollider* collider = nullptr;

  explicit Creature(eng::Engine& engine)
      : controller(engine.findObjectOfType<brindle::PlayerController>()),
        collider(engine.findObjectOfType<brindle::PlayerCollider>()) {}
  bool found() const { return controller && collider; }
  bool ready() const { return !controller->inAir && !controller->isShootBlocked && controller->isGrounded; }
  eng::Vec3 world() const { return controller->transform().position(); }
  eng::Vec2 pixel() const {
    const eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 p = camera ? camera->worldToScreenPoint(world()) : eng::Vec3{};
    return {p.x, p.y};
  }
};

eng::EngineConfig configFor(const std::filesystem::path& assets, const std::filesystem::path& data) {
  eng::EngineConfig config;
  config.assetsDir = assets;
  config.dataDir = data;
  config.logToStderr = false;
  config.screenWidth = kScreenWidth;
  config.screenHeight = kScreenHeight;
  return config;
}

void emptyFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);
}

}  // namespace

eng::Result<void> LevelSolver::load(eng::Engine& engine) const {
  // A scene file outside the build list (a test's small room) is named by its path.
  if (scene_.ends_with(".json")) return engine.loadSceneFile(scene_);
  return engine.loadSceneNow(scene_);
}

LevelSolver::LevelSolver(std::filesystem::path assetsDir, std::filesystem::path scratchDir, std::string scene)
    : assetsDir_(std::move(assetsDir)), scratchDir_(std::move(scratchDir)), scene_(std::move(scene)) {}

std::string LevelSolver::replayText(const std::vector<Shot>& shots, long winFrame, const std::string& comment) {
  std::string text =
      "# " + comment + "\nscreen " + std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "\n";
  for (const Shot& shot : shots) text += shotEvents(shot);
  if (!shots.empty()) {
    // Run on a second past the win, so the win sequence has saved the record.
    const eng::Vec2 pointer = pointerFor(shots.back());
    char end[80];
    std::snprintf(end, sizeof end, "at %.4f pointer %g %g\n", frameTime(winFrame + 60), pointer.x, pointer.y);
    text += end;
  }
  return text;
}

std::optional<LevelSolver::Start> LevelSolver::findStart(std::string& error) {
  emptyFolder(scratchDir_);
  eng::Engine engine(configFor(assetsDir_, scratchDir_));
  if (eng::Result<void> loaded = load(engine); !loaded) {
    error = loaded.message();
    return std::nullopt;
  }
  eng::ReplayPlayer none({});
  Start start;
  int readyFor = 0;
  for (long frame = 1; frame <= 600; ++frame) {
    app::runReplayFrame(engine, none);
    Creature creature(engine);
    if (!creature.found()) {
      error = scene_ + " has no creature with a shot control and a body";
      return std::nullopt;
    }
    readyFor = creature.ready() ? readyFor + 1 : 0;
    if (frame >= 18 && readyFor >= 10) {
      start.readyFrame = frame + 1;
      start.creaturePixel = creature.pixel();
      if (eng::GameObject* finish = engine.findWithTag("Finish")) {
        const eng::Vec3 f = finish->transform().position();
        start.finishWorld = {f.x, f.y};
      }
      if (brindle::GameManager* manager = brindle::GameManager::gameManager.get())
        start.bonusShoots = manager->GetBonusShoots();
      return start;
    }
  }
  error = scene_ + ": the creature never comes to rest for its first shot";
  return std::nullopt;
}

ShotResult LevelSolver::play(const std::vector<Shot>& shots, ShotJudge judge) {
  ShotResult result;
  emptyFolder(scratchDir_);
  std::string text;
  for (const Shot& shot : shots) text += shotEvents(shot);
  eng::Result<eng::Replay> parsed = eng::parseReplay(text, "search");
  eng::Engine engine(configFor(assetsDir_, scratchDir_));
  if (!load(engine) || !parsed.ok()) return result;
  eng::ReplayPlayer player(parsed->events);
  const long lastRelease = shots.empty() ? 0 : releaseFrame(shots.back());
  app::runReplayFrame(engine, player);
  // The creature lives as long as the scene: a death hides it and puts it back.
  Creature creature(engine);
  if (!creature.found()) return result;
  ShotEnd end(*creature.controller, *creature.collider);
  for (long frame = 2; frame <= lastRelease + kShotFrameLimit; ++frame) {
    app::runReplayFrame(engine, player);
    if (creature.collider->isWin) {
      brindle::GameManager* manager = brindle::GameManager::gameManager.get();
      const int bonus = manager ? manager->GetBonusShoots() : 0;
      result.won = true;
      result.shoots = creature.controller->shoots;
      result.leaves = brindle::StarCalculation::leavesFor(result.shoots, bonus);
      result.endFrame = frame;
      return result;
    }
    if (frame <= lastRelease + 2) continue;
    if (creature.collider->dead) {
      result.died = true;
      result.shoots = creature.controller->shoots;
      result.endFrame = frame;
      return result;
    }
    // Ready to shoot is not yet the shot's end: a creature still sliding, or lying on a lid
    // that burns away, may yet come to rest in the finish, as it would while a player aims.
    if (end.restedAfter(engine) && judge == ShotJudge::UntilRest) {
      result.shoots = creature.controller->shoots;
      result.endFrame = frame;
      result.restPixel = creature.pixel();
      const eng::Vec3 w = creature.world();
      result.restWorld = {w.x, w.y};
      result.walls = end.wallsTouched();
      return result;
    }
  }
  result.shoots = creature.controller->shoots;
  result.endFrame = lastRelease + kShotFrameLimit;
  return result;
}

bool LevelSolver::winsWithThreeLeaves(const std::filesystem::path& replayFile) {
  eng::Result<eng::Replay> parsed = eng::loadReplayFile(replayFile);
  if (!parsed.ok()) return false;
  emptyFolder(scratchDir_);
  eng::Engine engine(configFor(assetsDir_, scratchDir_));
  if (!load(engine)) return false;
  eng::ReplayPlayer player(parsed->events);
  do {
    app::runReplayFrame(engine, player);
  } while (engine.time().unscaledTime < player.endTime() - 1e-9);
  Creature creature(engine);
  brindle::GameManager* manager = brindle::GameManager::gameManager.get();
  return creature.found() && creature.collider->isWin &&
         brindle::StarCalculation::leavesFor(creature.controller->shoots, manager ? manager->GetBonusShoots() : 0) == 3;
}

std::vector<Shot> LevelSolver::gridShots(const Grid& grid, long aimFrame, eng::Vec2 creaturePixel) const {
  std::vector<Shot> shots;
  shots.reserve(static_cast<std::size_t>(grid.size()));
  for (int a = 0; a < grid.angles; ++a) {
    const double angle =
        grid.angles == 1 ? 90.0 : kLowestAngle + (kHighestAngle - kLowestAngle) * a / (grid.angles - 1);
    for (int h = 0; h < grid.holds; ++h) {
      const int hold = std::max(1, static_cast<int>(std::lround(kFullForceFrames * (h + 1.0) / grid.holds)));
      shots.push_back({aimFrame, creaturePixel, angle, hold});
    }
  }
  return shots;
}

namespace {

// The winning shot of a grid whose neighbours win most often: a small change to the level
// then does not break its replay at once.
int steadiestWin(const std::vector<bool>& wins, const Grid& grid) {
  int best = -1, bestNeighbours = -1;
  for (int a = 0; a < grid.angles; ++a)
    for (int h = 0; h < grid.holds; ++h) {
      if (!wins[static_cast<std::size_t>(a * grid.holds + h)]) continue;
      int neighbours = 0;
      for (auto [da, dh] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int na = a + da, nh = h + dh;
        if (na >= 0 && na < grid.angles && nh >= 0 && nh < grid.holds)
          neighbours += wins[static_cast<std::size_t>(na * grid.holds + nh)];
      }
      if (neighbours > bestNeighbours) best = a * grid.holds + h, bestNeighbours = neighbours;
    }
  return best;
}

bool threeLeafWin(const ShotResult& r) { return r.won && r.leaves == 3; }

// The places a second shot starts from, taken in the order given (nearest the finish first):
// first those that lie apart from every place taken before, then the rest, so a dozen spots
// along one ledge do not crowd out a shelf further away (where a key may lie).
std::vector<std::size_t> spreadOut(std::vector<std::size_t> places, const std::vector<ShotResult>& results) {
  constexpr std::size_t kPlaces = 12;
  constexpr double kApart = 0.75;  // world units, about the creature's width
  std::vector<std::size_t> taken, crowded;
  for (std::size_t i : places) {
    const eng::Vec2 at = results[i].restWorld;
    const bool apart = std::none_of(taken.begin(), taken.end(), [&](std::size_t t) {
      return std::hypot(results[t].restWorld.x - at.x, results[t].restWorld.y - at.y) < kApart;
    });
    (apart && taken.size() < kPlaces ? taken : crowded).push_back(i);
  }
  for (std::size_t i : crowded) {
    if (taken.size() >= kPlaces) break;
    taken.push_back(i);
  }
  return taken;
}

}  // namespace

std::optional<double> hardness(const LevelReport& report, int knownShots) {
  constexpr double kTwoShots = 4, kOnlyByReplay = 8;
  if (report.firstShotWins > 0) return std::log10(double(report.firstShotsTried) / report.firstShotWins);
  // A first shot wins (the level's replay has one) but none of the grid's: rarer than one in
  // the grid, rated as one in twice its size.
  if (knownShots == 1 && report.firstShotsTried > 0) return std::log10(2.0 * report.firstShotsTried);
  if (report.secondShotWins > 0) return kTwoShots + std::log10(double(report.secondShotsTried) / report.secondShotWins);
  if (knownShots > 0) return kOnlyByReplay;
  return std::nullopt;
}

std::optional<Shot> LevelSolver::firstShot(double angleDegrees, int holdFrames, std::string& error) {
  std::optional<Start> start = findStart(error);
  if (!start) return std::nullopt;
  return Shot{start->readyFrame, start->creaturePixel, angleDegrees, holdFrames};
}

SampleReport LevelSolver::sample(int count, std::uint64_t seed) {
  SampleReport report;
  std::optional<Start> start = findStart(report.error);
  if (!start) return report;
  // Drawn by hand from the generator's raw numbers, so a seed gives the same shots with any
  // standard library.
  std::mt19937_64 random(seed);
  for (int i = 0; i < count; ++i) {
    const double unit = static_cast<double>(random() >> 11) / static_cast<double>(1ULL << 53);
    const double angle = kLowestAngle + (kHighestAngle - kLowestAngle) * unit;
    const int hold = 1 + static_cast<int>(random() % kFullForceFrames);
    const Shot shot{start->readyFrame, start->creaturePixel, angle, hold};
    const ShotResult r = play({shot}, ShotJudge::ToTheLimit);
    ++report.shots;
    if (r.won && r.leaves == 3) {
      ++report.wins;
      report.winners.push_back(shot);
    }
  }
  return report;
}

void LevelSolver::noteWalls(const ShotResult& result, std::vector<WallRest>& rests) {
  constexpr double kCell = 0.5;
  for (const WallContact& w : result.walls) {
    const eng::Vec2 at{static_cast<float>(std::round(result.restWorld.x / kCell) * kCell),
                       static_cast<float>(std::round(result.restWorld.y / kCell) * kCell)};
    auto same =
        std::find_if(rests.begin(), rests.end(), [&](const WallRest& r) { return r.wall == w.wall && r.world == at; });
    if (same == rests.end())
      rests.push_back({w.wall, w.height, at, 1});
    else
      ++same->shots;
  }
}

LevelReport LevelSolver::solve(const Grid& grid) {
  LevelReport report;
  report.scene = scene_;
  std::optional<Start> start = findStart(report.error);
  if (!start) return report;
  report.bonusShoots = start->bonusShoots;

  const std::vector<Shot> firsts = gridShots(grid, start->readyFrame, start->creaturePixel);
  std::vector<ShotResult> results;
  std::vector<bool> wins;
  results.reserve(firsts.size());
  for (const Shot& shot : firsts) {
    results.push_back(play({shot}));
    wins.push_back(threeLeafWin(results.back()));
    noteWalls(results.back(), report.wallRests);
    const ShotResult& r = results.back();
    if (!r.won && !r.died && r.restPixel.x == 0) ++report.firstShotsUnsettled;
  }
  report.firstShotsTried = static_cast<int>(firsts.size());
  report.firstShotWins = static_cast<int>(std::count(wins.begin(), wins.end(), true));
  if (int best = steadiestWin(wins, grid); best >= 0) {
    report.fewestShots = 1;
    report.winningShots = {firsts[static_cast<std::size_t>(best)]};
    report.winFrame = results[static_cast<std::size_t>(best)].endFrame;
    return report;
  }
  // Three leaves allow the level's bonus shots and one more.
  if (start->bonusShoots + 1 < 2) return report;

  // Second shots from the distinct resting places nearest the finish.
  std::map<std::pair<int, int>, std::size_t> places;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const ShotResult& r = results[i];
    if (r.won || r.died || r.restPixel.x == 0) continue;
    const std::pair<int, int> cell{static_cast<int>(r.restPixel.x) / 12, static_cast<int>(r.restPixel.y) / 12};
    if (std::hypot(r.restPixel.x - start->creaturePixel.x, r.restPixel.y - start->creaturePixel.y) < 6) continue;
    places.emplace(cell, i);
  }
  std::vector<std::size_t> candidates;
  for (const auto& [cell, i] : places) candidates.push_back(i);
  auto distance = [&](std::size_t i) {
    return std::hypot(results[i].restWorld.x - start->finishWorld.x, results[i].restWorld.y - start->finishWorld.y);
  };
  std::sort(candidates.begin(), candidates.end(),
            [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  candidates = spreadOut(std::move(candidates), results);

  const Grid second{std::max(12, grid.angles * 3 / 5), std::max(8, grid.holds / 2)};
  // At once, and again after a wait: a door may open or a hazard move on while the creature rests.
  for (const long wait : {12L, 150L})
    for (std::size_t i : candidates) {
      const ShotResult& rest = results[i];
      const std::vector<Shot> nexts = gridShots(second, rest.endFrame + wait, rest.restPixel);
      std::vector<bool> secondWins;
      std::vector<long> winFrames;
      for (const Shot& shot : nexts) {
        const ShotResult r = play({firsts[i], shot});
        noteWalls(r, report.wallRests);
        secondWins.push_back(threeLeafWin(r));
        winFrames.push_back(r.endFrame);
      }
      if (int best = steadiestWin(secondWins, second); best >= 0) {
        report.fewestShots = 2;
        report.secondShotsTried = static_cast<int>(nexts.size());
        report.secondShotWins = static_cast<int>(std::count(secondWins.begin(), secondWins.end(), true));
        report.winningShots = {firsts[i], nexts[static_cast<std::size_t>(best)]};
        report.winFrame = winFrames[static_cast<std::size_t>(best)];
        return report;
      }
    }
  return report;
}

}  // namespace solver

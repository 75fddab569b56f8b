// solve_levels: proves that levels can be won with three leaves, writes each one's replay and
// measures how hard it is. One process a level, as many at once as there are cores.
//
//   solve_levels [--jobs N] [--angles A] [--holds H] [--replays DIR] [--report FILE.json]
//                [--assets DIR] [--rewrite] [SCENE ...]
//   solve_levels --sample N [--seed S] [--jobs N] [--report FILE.json] [--assets DIR] SCENE ...
//   solve_levels --check-sample FILE.json [--jobs N] [--report FILE.json] [--assets DIR]
//
// A scene is a name of the build list or the path of a scene file (".json"); without scenes
// it solves Level_1 to Level_60. A level whose replay in DIR still wins with
// three leaves keeps it unless --rewrite is given. The report lists, per level, the share of
// the first-shot grid that wins outright, the fewest shots that win and the places where
// shots leave the creature resting against a wall; it exits 1 when a level has no
// three-leaf win.
//
// --sample draws N random first shots a level (seed S, 1 unless given) over the grid's range
// of aims and holds and follows each to a win, a death or 20 s, whatever the creature does in
// between; the report holds each level's wins and the winning shots. --check-sample plays a
// sample's winning shots again the way the search judges shots (ending a shot once the
// creature has rested) and exits 1 when the search would call one of them not won.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level_solver.h"
#include "platform/core/json_document.h"
#include "platform/input/replay.h"

namespace {

struct Options {
  int jobs = 0;
  solver::Grid grid;
  std::filesystem::path replays;
  std::filesystem::path report;
  std::filesystem::path assets = BRINDLE_SOURCE_ASSETS;
  bool rewrite = false;
  int sample = 0;
  std::uint64_t seed = 1;
  std::filesystem::path checkSample;
  nlohmann::json sampleToCheck;
  std::vector<std::string> scenes;
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "solve_levels: %s\nusage: solve_levels [--jobs N] [--angles A] [--holds H] "
               "[--replays DIR] [--report FILE.json] [--assets DIR] [--rewrite] [SCENE ...]\n",
               problem.c_str());
  std::exit(2);
}

int positive(const std::string& option, const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 1 || value > 100000) usage(option + " needs a whole number from 1 to 100000");
  return static_cast<int>(value);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--jobs")
      o.jobs = positive(a, value());
    else if (a == "--angles")
      o.grid.angles = positive(a, value());
    else if (a == "--holds")
      o.grid.holds = positive(a, value());
    else if (a == "--replays")
      o.replays = value();
    else if (a == "--report")
      o.report = value();
    else if (a == "--assets")
      o.assets = value();
    else if (a == "--rewrite")
      o.rewrite = true;
    else if (a == "--sample")
      o.sample = positive(a, value());
    else if (a == "--seed")
      o.seed = static_cast<std::uint64_t>(positive(a, value()));
    else if (a == "--check-sample")
      o.checkSample = value();
    else if (a.rfind("--", 0) == 0)
      usage("unknown option " + a);
    else
      o.scenes.push_back(a);
  }
  if (o.sample && !o.checkSample.empty()) usage("--sample and --check-sample do not go together");
  if (o.sample && o.scenes.empty()) usage("--sample needs the scenes to sample");
  if (!o.checkSample.empty()) {
    std::ifstream in(o.checkSample);
    o.sampleToCheck = nlohmann::json::parse(in, nullptr, false);
    if (o.sampleToCheck.is_discarded() || !o.sampleToCheck.contains("levels") || !o.sampleToCheck["levels"].is_array())
      usage("cannot read the sample " + o.checkSample.string());
    if (!o.scenes.empty()) usage("--check-sample takes its scenes from the sample");
    for (const auto& level : o.sampleToCheck["levels"]) o.scenes.push_back(level.value("scene", std::string()));
  }
  if (o.scenes.empty())
    for (int n = 1; n <= 60; ++n) o.scenes.push_back("Level_" + std::to_string(n));
  if (o.jobs == 0) o.jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  return o;
}

std::string replayName(const std::string& scene) { return std::filesystem::path(scene).stem().string() + ".replay"; }

// The shots a replay fires: each release of W, each lifted touch.
int shotsIn(const std::filesystem::path& replay) {
  eng::Result<eng::Replay> parsed = eng::loadReplayFile(replay);
  int shots = 0;
  if (!parsed) return shots;
  for (const eng::ReplayEvent& e : parsed->events)
    shots += (e.kind == eng::ReplayEvent::Kind::Key && e.key == eng::Key::W && !e.down) ||
             (e.kind == eng::ReplayEvent::Kind::Touch && e.phase == eng::TouchPhase::Ended);
  return shots;
}

nlohmann::json shotJson(const solver::Shot& s) {
  return {{"aimFrame", s.aimFrame},
          {"x", s.creaturePixel.x},
          {"y", s.creaturePixel.y},
          {"angle", s.angleDegrees},
          {"hold", s.holdFrames}};
}

solver::Shot shotFrom(const nlohmann::json& j) {
  return {j.at("aimFrame").get<long>(),
          {j.at("x").get<float>(), j.at("y").get<float>()},
          j.at("angle").get<double>(),
          j.at("hold").get<int>()};
}

// Every shot starts from an empty data folder: in memory where the system offers one, since
// making and removing a folder on disk for each shot took most of a shot's time.
std::filesystem::path scratchRoot() {
  std::error_code ignored;
  if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// The scratch folder of this process's engines.
std::filesystem::path scratchFolder() { return scratchRoot() / ("solve_levels." + std::to_string(getpid())); }

// Solves one level in this process; the result as one JSON object.
nlohmann::json solveOne(const Options& o, const std::string& scene) {
  const auto started = std::chrono::steady_clock::now();
  const std::filesystem::path scratch = scratchFolder();
  solver::LevelSolver level(o.assets, scratch, scene);
  nlohmann::json out = {{"scene", scene}};
  const std::filesystem::path existing = o.replays.empty() ? "" : o.replays / replayName(scene);
  const bool keep =
      !o.rewrite && !existing.empty() && std::filesystem::exists(existing) && level.winsWithThreeLeaves(existing);
  const solver::LevelReport report = level.solve(o.grid);
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  out["error"] = report.error;
  out["bonusShoots"] = report.bonusShoots;
  out["tried"] = report.firstShotsTried;
  out["firstShotWins"] = report.firstShotWins;
  out["firstShotsUnsettled"] = report.firstShotsUnsettled;
  out["winningShare"] = report.firstShotsTried ? double(report.firstShotWins) / report.firstShotsTried : 0.0;
  out["searchShots"] = report.fewestShots;
  out["keptReplay"] = keep;
  // The grid can miss a narrow win that the level's own replay has (or a win that needs a wait
  // or exact timing): the fewest shots known are the fewer of the two.
  const int replayShots = keep ? shotsIn(existing) : 0;
  const bool byReplay = keep && (report.fewestShots == 0 || replayShots < report.fewestShots);
  out["byReplay"] = byReplay;
  out["fewestShots"] = byReplay ? replayShots : report.fewestShots;
  out["secondShotsTried"] = report.secondShotsTried;
  out["secondShotWins"] = report.secondShotWins;
  if (const auto h = solver::hardness(report, out["fewestShots"].get<int>())) out["hardness"] = *h;
  out["shots"] = nlohmann::json::array();
  for (const auto& s : report.winningShots) out["shots"].push_back(shotJson(s));
  out["winFrame"] = report.winFrame;
  out["wallRests"] = nlohmann::json::array();
  for (const auto& w : report.wallRests)
    out["wallRests"].push_back(
        {{"wall", w.wall}, {"height", w.height}, {"x", w.world.x}, {"y", w.world.y}, {"shots", w.shots}});
  out["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return out;
}

nlohmann::json sampleOne(const Options& o, const std::string& scene) {
  const auto started = std::chrono::steady_clock::now();
  solver::LevelSolver level(o.assets, scratchFolder(), scene);
  const solver::SampleReport sample = level.sample(o.sample, o.seed);
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder(), ignored);
  nlohmann::json out = {{"scene", scene},
                        {"error", sample.error},
                        {"shots", sample.shots},
                        {"wins", sample.wins},
                        {"winningShare", sample.shots ? double(sample.wins) / sample.shots : 0.0}};
  out["winners"] = nlohmann::json::array();
  for (const auto& s : sample.winners) out["winners"].push_back(shotJson(s));
  out["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return out;
}

nlohmann::json checkSampleOne(const Options& o, const std::string& scene) {
  solver::LevelSolver level(o.assets, scratchFolder(), scene);
  nlohmann::json out = {{"scene", scene}, {"winners", 0}, {"judgedWon", 0}, {"missed", nlohmann::json::array()}};
  for (const auto& l : o.sampleToCheck["levels"]) {
    if (l.value("scene", std::string()) != scene) continue;
    for (const auto& s : l.value("winners", nlohmann::json::array())) {
      const solver::ShotResult r = level.play({shotFrom(s)});
      out["winners"] = out["winners"].get<int>() + 1;
      if (r.won && r.leaves == 3)
        out["judgedWon"] = out["judgedWon"].get<int>() + 1;
      else
        out["missed"].push_back(s);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder(), ignored);
  return out;
}

std::string describe(const std::vector<solver::Shot>& shots) {
  std::string text = shots.size() == 1 ? "One shot" : std::to_string(shots.size()) + " shots";
  text += " found by tools/solve_levels:";
  for (const auto& s : shots) {
    char part[64];
    std::snprintf(part, sizeof part, " %.1f degrees with W held %d frames;", s.angleDegrees, s.holdFrames);
    text += part;
  }
  text.pop_back();
  return text + ".";
}

struct Child {
  pid_t pid;
  std::string scene;
  std::filesystem::path resultFile;
};

// The result a child left in its file before it ended.
nlohmann::json finished(const Child& child, int status) {
  std::ifstream in(child.resultFile);
  nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
  in.close();
  std::error_code ignored;
  std::filesystem::remove(child.resultFile, ignored);
  if (result.is_discarded() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result = {{"scene", child.scene}, {"error", "the search crashed"}, {"fewestShots", 0}};
  return result;
}

struct Times {
  double wall = 0;
  double processor = 0;  // of this process and the searches it waited for
};

Times timesSince(std::chrono::steady_clock::time_point started) {
  auto seconds = [](const rusage& u) {
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  };
  rusage self{}, children{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
          seconds(self) + seconds(children)};
}

// The 95 % interval of a share by Wilson's score, which stays inside 0 to 1 for rare wins.
std::pair<double, double> wilson95(int wins, int shots) {
  if (shots == 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = shots, p = wins / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

int writeSample(const Options& o, std::map<std::string, nlohmann::json>& byScene, const Times& times) {
  nlohmann::json levels = nlohmann::json::array();
  int failed = 0;
  for (const std::string& scene : o.scenes) {
    nlohmann::json& r = byScene[scene];
    if (!r.value("error", std::string()).empty()) {
      ++failed;
      std::fprintf(stderr, "%s: %s\n", scene.c_str(), r.value("error", std::string()).c_str());
    }
    const auto [low, high] = wilson95(r.value("wins", 0), r.value("shots", 0));
    r["interval95"] = {low, high};
    std::fprintf(stderr, "%s: %d of %d random first shots win (%.2f %%, 95 %% interval %.2f to %.2f %%); %.1f s\n",
                 scene.c_str(), r.value("wins", 0), r.value("shots", 0), 100.0 * r.value("winningShare", 0.0),
                 100 * low, 100 * high, r.value("seconds", 0.0));
    r.erase("seconds");
    levels.push_back(r);
  }
  std::fprintf(stderr, "%zu level(s) sampled in %.1f s (processor time %.1f s) with %d job(s)\n", o.scenes.size(),
               times.wall, times.processor, o.jobs);
  if (!o.report.empty()) {
    std::ofstream out(o.report);
    out << nlohmann::json{{"sample", {{"shots", o.sample}, {"seed", o.seed}}}, {"levels", levels}}.dump(1) << "\n";
  }
  return failed ? 1 : 0;
}

int writeSampleCheck(const Options& o, std::map<std::string, nlohmann::json>& byScene) {
  nlohmann::json levels = nlohmann::json::array();
  int missed = 0;
  for (const std::string& scene : o.scenes) {
    nlohmann::json& r = byScene[scene];
    const int lost = static_cast<int>(r.value("missed", nlohmann::json::array()).size());
    missed += lost + (r.contains("judgedWon") ? 0 : 1);
    std::fprintf(stderr, "%s: the search judges %d of the sample's %d winning shots won\n", scene.c_str(),
                 r.value("judgedWon", 0), r.value("winners", 0));
    levels.push_back(r);
  }
  if (!o.report.empty()) std::ofstream(o.report) << nlohmann::json{{"levels", levels}}.dump(1) << "\n";
  return missed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  // Every shot starts an engine on the same level files: read and parse them once.
  eng::keepJsonDocuments();
  const auto started = std::chrono::steady_clock::now();
  std::vector<nlohmann::json> results;
  std::vector<Child> running;
  std::size_t next = 0;
  while (next < o.scenes.size() || !running.empty()) {
    while (next < o.scenes.size() && static_cast<int>(running.size()) < o.jobs) {
      const std::filesystem::path resultFile =
          scratchRoot() / ("solve_levels." + std::to_string(getpid()) + "." + std::to_string(next) + ".json");
      const pid_t pid = fork();
      if (pid < 0) usage("cannot start a search process");
      if (pid == 0) {
        const std::string& scene = o.scenes[next];
        const nlohmann::json result = o.sample                 ? sampleOne(o, scene)
                                      : !o.checkSample.empty() ? checkSampleOne(o, scene)
                                                               : solveOne(o, scene);
        std::ofstream(resultFile) << result.dump();
        _exit(0);
      }
      running.push_back({pid, o.scenes[next], resultFile});
      ++next;
    }
    // Each child leaves its result in a file of its own: read whichever ends first.
    int status = 0;
    const pid_t done = waitpid(-1, &status, WNOHANG);
    if (done <= 0) {
      usleep(20000);
      continue;
    }
    for (auto it = running.begin(); it != running.end(); ++it)
      if (it->pid == done) {
        results.push_back(finished(*it, status));
        running.erase(it);
        break;
      }
  }

  std::map<std::string, nlohmann::json> byScene;
  for (auto& r : results) byScene[r.value("scene", std::string())] = r;
  const Times times = timesSince(started);
  if (o.sample) return writeSample(o, byScene, times);
  if (!o.checkSample.empty()) return writeSampleCheck(o, byScene);

  int unsolved = 0;
  nlohmann::json report = nlohmann::json::array();
  for (const std::string& scene : o.scenes) {
    nlohmann::json& r = byScene[scene];
    report.push_back(r);
    for (const auto& w : r.value("wallRests", nlohmann::json::array()))
      std::fprintf(stderr, "%s: %d shot(s) leave the creature resting against \"%s\" (%.1f tall) at (%.1f, %.1f)\n",
                   scene.c_str(), w.value("shots", 0), w.value("wall", std::string()).c_str(), w.value("height", 0.0),
                   w.value("x", 0.0), w.value("y", 0.0));
    const int fewest = r.value("fewestShots", 0);
    if (fewest == 0) {
      ++unsolved;
      std::fprintf(stderr, "%s: no three-leaf win found%s%s\n", scene.c_str(),
                   r.value("error", std::string()).empty() ? "" : ": ", r.value("error", std::string()).c_str());
      continue;
    }
    std::fprintf(
        stderr, "%s: %d shot(s)%s; %d of %d first shots win (%.1f %%), %d never come to rest; hardness %.2f; %.1f s\n",
        scene.c_str(), fewest, r.value("byReplay", false) ? " by its own replay, none found by the search" : "",
        r.value("firstShotWins", 0), r.value("tried", 0), 100.0 * r.value("winningShare", 0.0),
        r.value("firstShotsUnsettled", 0), r.value("hardness", 0.0), r.value("seconds", 0.0));
    if (!o.replays.empty() && !r.value("keptReplay", false)) {
      std::vector<solver::Shot> shots;
      for (const auto& s : r["shots"]) shots.push_back(shotFrom(s));
      std::ofstream out(o.replays / replayName(scene));
      out << solver::LevelSolver::replayText(shots, r.value("winFrame", 0L), describe(shots));
      if (!out) {
        std::fprintf(stderr, "solve_levels: cannot write the replay of %s\n", scene.c_str());
        return 1;
      }
    }
  }
  std::fprintf(stderr, "%zu level(s) in %.1f s (processor time %.1f s) with %d job(s); %d without a three-leaf win\n",
               o.scenes.size(), times.wall, times.processor, o.jobs, unsolved);
  if (!o.report.empty()) {
    std::ofstream out(o.report);
    out << nlohmann::json{{"seconds", times.wall},
                          {"processorSeconds", times.processor},
                          {"jobs", o.jobs},
                          {"grid", {{"angles", o.grid.angles}, {"holds", o.grid.holds}}},
                          {"levels", report}}
               .dump(1)
        << "\n";
  }
  return unsolved ? 1 : 0;
}

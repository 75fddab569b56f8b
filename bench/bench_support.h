#pragma once
// What several benchmarks share: a quiet engine over the game's own assets, a level played
// to a moment of one of its winning replays, the game program started as a player starts it,
// medians of repeated timings, and the machine's load (the machine may be shared, so every
// figure is read next to it).
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/input/replay.h"

namespace bench_support {

inline eng::EngineConfig gameConfig(int width = 1280, int height = 720) {
  eng::EngineConfig c;
  c.logToStderr = false;
  c.assetsDir = BRINDLE_SOURCE_ASSETS;
  c.screenWidth = width;
  c.screenHeight = height;
  return c;
}

// The winning replays the tests play live next to the assets.
inline std::string replayFile(const std::string& level) {
  return std::string(BRINDLE_SOURCE_ASSETS) + "/../tests/replays/" + level + ".replay";
}

// Loads the scene and plays the level's replay (when named) up to `seconds` of game time,
// without drawing. Returns an error text or empty.
inline std::string playTo(eng::HeadlessDriver& driver, const std::string& scene, const std::string& replay,
                          double seconds) {
  if (eng::Result<void> loaded = driver.loadScene(scene); !loaded) return loaded.message();
  std::vector<eng::ReplayEvent> events;
  if (!replay.empty()) {
    eng::Result<eng::Replay> parsed = eng::loadReplayFile(replayFile(replay));
    if (!parsed.ok()) return parsed.message();
    events = std::move(parsed->events);
  }
  eng::ReplayPlayer player(std::move(events));
  eng::Engine& engine = driver.engine();
  while (engine.time().unscaledTime < seconds - 1e-9) {
    player.play(engine.time().unscaledTime + eng::HeadlessDriver::kFrameTime + 1e-9, engine.input());
    engine.runFrame(eng::HeadlessDriver::kFrameTime);
  }
  return {};
}

// The game program (BRINDLE_EXECUTABLE) started with these arguments, its output dropped and
// its log lines (standard error) coming through `lines`, which the caller reads as they come,
// so the game never waits on a full pipe, and closes; the sound goes to SDL's dummy driver.
// Headless runs draw with the offscreen video driver.
struct StartedGame {
  pid_t pid = -1;  // below 0: not started
  int lines = -1;
};

inline StartedGame startGame(const std::vector<std::string>& arguments, bool headless) {
  std::vector<std::string> all{BRINDLE_EXECUTABLE};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::fflush(stdout);  // or the child would print what is still buffered a second time
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (std::freopen("/dev/null", "w", stdout) == nullptr || dup2(ends[1], STDERR_FILENO) < 0) _exit(126);
    if (headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(ends[1]);
  if (child < 0) {
    close(ends[0]);
    return {};
  }
  return {child, ends[0]};
}

inline double secondsOf(const std::chrono::steady_clock::duration& d) {
  return std::chrono::duration<double>(d).count();
}

// Seconds of this thread's processor time: on a busy machine a thread waits for a core,
// and that wait is not the code's cost. The drawing and the engine run on this thread.
inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <class F>
double timeOnce(F&& f) {
  const double start = threadSeconds();
  f();
  return threadSeconds() - start;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// "load 7.9 on 15 cores" from /proc (Linux), or empty where there is none.
inline std::string machineLoad() {
  std::ifstream in("/proc/loadavg");
  double one = 0;
  if (!(in >> one)) return {};
  unsigned cores = 0;
  std::ifstream cpus("/proc/cpuinfo");
  for (std::string line; std::getline(cpus, line);)
    if (line.rfind("processor", 0) == 0) ++cores;
  char text[64];
  std::snprintf(text, sizeof text, "load %.1f on %u cores", one, cores);
  return text;
}

}  // namespace bench_support

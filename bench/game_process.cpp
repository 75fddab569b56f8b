// The game program as a player starts it:
//  - start-up: from starting the process to its first frame, headless and in a window (the
//    window needs a display: run under xvfb-run; without one the row says so), in a window
//    also for a later start, with what the first start kept in the data folder. The program
//    is asked to stop after that frame, so each figure also holds its quitting;
//  - memory: the peak resident size of a level played for 5 s, in a window and headless.
// Each run is repeated and the median printed; the machine's load is printed with them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kStartRuns = 9;
constexpr int kMemoryRuns = 3;

struct Run {
  bool ok = false;
  double seconds = 0;          // wall clock, start to exit
  double cpuSeconds = 0;       // processor time of the process, user and system
  double peakMb = 0;           // peak resident size
  double pictureSeconds = -1;  // start to the window's log line of its first picture; -1: none
};

// The line a window logs once its first picture is on the screen.
constexpr std::string_view kFirstPicture = "Window: first picture shown";

std::filesystem::path benchData() {
  return std::filesystem::temp_directory_path() / ("brindle_bench_" + std::to_string(getpid()));
}

// Runs the game with these arguments, its output dropped (its log lines are watched for the
// first picture): in a fresh data folder, or with
// `later` in the one the run before left (a player's later start: the pictures kept by the
// first are there).
Run runGame(const std::vector<std::string>& arguments, bool headless, bool later = false) {
  std::filesystem::path data = benchData();
  if (!later) std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::vector<std::string> all{"--data-dir", data.string()};
  if (headless) all.push_back("--headless");
  all.insert(all.end(), arguments.begin(), arguments.end());
  const auto start = std::chrono::steady_clock::now();
  const bench_support::StartedGame game = bench_support::startGame(all, headless);
  Run run;
  if (game.pid < 0) return run;
  const pid_t child = game.pid;
  const int lines = game.lines;
  // Read as it comes, so the game never waits on a full pipe; the first picture's line is
  // timed as it arrives.
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(lines, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (run.pictureSeconds < 0 && text.find(kFirstPicture) != std::string::npos)
      run.pictureSeconds = bench_support::secondsOf(std::chrono::steady_clock::now() - start);
  }
  close(lines);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return run;
  run.seconds = bench_support::secondsOf(std::chrono::steady_clock::now() - start);
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  auto toSeconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  run.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

struct Figures {
  bool ok = true;
  double seconds = 0, cpuSeconds = 0, peakMb = 0;
  double pictureSeconds = -1, pictureFastest = 0, pictureSlowest = 0;
};

// `later`: every run after one first run in the same data folder (that one is not counted).
Figures repeat(const std::vector<std::string>& arguments, bool headless, int runs, bool later = false) {
  std::vector<double> seconds, cpu, peaks, pictures;
  Figures f;
  if (later && !runGame(arguments, headless).ok) {
    f.ok = false;
    return f;
  }
  for (int i = 0; i < runs; ++i) {
    Run r = runGame(arguments, headless, later);
    if (!r.ok) {
      f.ok = false;
      return f;
    }
    seconds.push_back(r.seconds);
    cpu.push_back(r.cpuSeconds);
    peaks.push_back(r.peakMb);
    if (r.pictureSeconds >= 0) pictures.push_back(r.pictureSeconds);
  }
  // Every run or none shows a picture (headless ones none).
  if (pictures.size() == seconds.size()) {
    f.pictureSeconds = bench_support::median(pictures);
    f.pictureFastest = *std::min_element(pictures.begin(), pictures.end());
    f.pictureSlowest = *std::max_element(pictures.begin(), pictures.end());
  }
  f.seconds = bench_support::median(seconds);
  f.cpuSeconds = bench_support::median(cpu);
  f.peakMb = bench_support::median(peaks);
  return f;
}

}  // namespace

int main() {
  const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  std::printf("The game program, median of %d runs for start-up and %d for memory, %s\n", kStartRuns, kMemoryRuns,
              bench_support::machineLoad().c_str());
  // One frame: the run stops once the first frame is shown. (A window's first frame takes no
  // game time, so any end time above 0 would add a second frame and the wait before it.)
  const std::vector<std::string> firstFrame{"--scene", "StartScreen", "--until", "0"};
  // On a busy machine the wall clock mostly shows the wait for a core; the processor time
  // the program used is printed with it. A window's row also gives the moment its first
  // picture was on the screen: its run goes on to close the window and the sound device
  // (whose thread lets the sound drain for two buffers, 46 ms).
  auto print = [](const char* what, const Figures& f, const char* goal) {
    if (!f.ok) {
      std::printf("%s: failed\n", what);
      return;
    }
    std::printf("%s: %.0f ms (processor time %.0f ms)", what, f.seconds * 1e3, f.cpuSeconds * 1e3);
    if (f.pictureSeconds >= 0)
      std::printf(", first picture at %.0f ms (runs %.0f to %.0f ms)", f.pictureSeconds * 1e3, f.pictureFastest * 1e3,
                  f.pictureSlowest * 1e3);
    std::printf(" %s\n", goal);
  };
  print("start to first frame, headless", repeat(firstFrame, true, kStartRuns), "");
  if (display) {
    print("start to first frame and exit, in a window", repeat(firstFrame, false, kStartRuns), "(goal at most 150 ms)");
    // Large pictures are rasterised once and kept in the data folder for later starts.
    print("the same, a later start", repeat(firstFrame, false, kStartRuns, true), "(goal at most 150 ms)");
  } else {
    std::printf("start to first frame, in a window: no display (run under xvfb-run)\n");
  }
  const std::vector<std::string> level{"--scene", "Level_1", "--until", "5"};
  if (display) {
    Figures window = repeat(level, false, kMemoryRuns);
    if (window.ok)
      std::printf("peak memory, Level_1 for 5 s in a window: %.1f MB (goal at most 110 MB)\n", window.peakMb);
    else
      std::printf("peak memory, Level_1 for 5 s in a window: failed\n");
  }
  Figures quiet = repeat(level, true, kMemoryRuns);
  if (quiet.ok) std::printf("peak memory, Level_1 for 5 s headless:    %.1f MB\n", quiet.peakMb);
  std::filesystem::remove_all(benchData());
  std::printf("%s at the end\n", bench_support::machineLoad().c_str());
  return 0;
}

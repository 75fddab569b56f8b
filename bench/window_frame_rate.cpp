// The idle start screen in a window: frames a second and the share of one core the game
// takes while nothing happens on it. The window needs a display: run under
// `xvfb-run -a -s "-screen 0 1280x720x24" build-release/window_frame_rate`; without one it
// says so. Xvfb has no graphics processor, so the game draws with SDL's software renderer,
// which reports vertical sync without waiting for it: the frames are paced by the game.
//
// Each run starts the game in a fresh data folder for kRunSeconds; the processor time of
// the whole process (every thread) is read from /proc at kQuietFrom and kQuietTo seconds
// after its first picture, so start-up and quitting are not counted; the frame rate comes
// from the game's own line at its end (frames presented after the first picture, and the
// seconds they took). The median of kRuns runs is printed, with the machine's load.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kRuns = 3;
constexpr double kRunSeconds = 14;
constexpr double kQuietFrom = 3;
constexpr double kQuietTo = 12;

constexpr std::string_view kFirstPicture = "Window: first picture shown";
constexpr std::string_view kFramesLine = "Window: ";

struct Run {
  bool ok = false;
  double framesPerSecond = 0;
  double coreShare = 0;  // processor seconds per wall second, 1 = one whole core
};

// User and system time of every thread of the process, in seconds; < 0 when unreadable.
double processorSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold blanks; the fields count from after its closing parenthesis.
  const std::size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14) user = std::stoull(field);
    if (k == 15) system = std::stoull(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads what the child wrote so far without waiting; false once the pipe is closed.
bool readSome(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) return false;
    return errno == EAGAIN || errno == EINTR;
  }
}

Run runOnce() {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("brindle_frame_rate_" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  char until[32];
  std::snprintf(until, sizeof until, "%.1f", kRunSeconds);
  const bench_support::StartedGame game =
      bench_support::startGame({"--data-dir", data.string(), "--scene", "StartScreen", "--until", until}, false);
  Run run;
  if (game.pid < 0) return run;
  const pid_t child = game.pid;
  const int lines = game.lines;
  fcntl(lines, F_SETFL, O_NONBLOCK);
  std::string text;
  using Clock = std::chrono::steady_clock;
  Clock::time_point picture{};
  double cpuFrom = -1, cpuTo = -1;
  Clock::time_point fromAt{}, toAt{};
  bool open = true;
  while (open) {
    open = readSome(lines, text);
    const Clock::time_point now = Clock::now();
    if (picture == Clock::time_point{} && text.find(kFirstPicture) != std::string::npos) picture = now;
    if (picture != Clock::time_point{}) {
      const double since = bench_support::secondsOf(now - picture);
      if (cpuFrom < 0 && since >= kQuietFrom) cpuFrom = processorSeconds(child), fromAt = now;
      if (cpuTo < 0 && since >= kQuietTo) cpuTo = processorSeconds(child), toAt = now;
    }
    if (open) usleep(5000);
  }
  close(lines);
  std::filesystem::remove_all(data);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  // "Window: N frames in S s after the first picture"
  long frames = 0;
  double seconds = 0;
  for (std::size_t at = text.find(kFramesLine); at != std::string::npos; at = text.find(kFramesLine, at + 1))
    if (std::sscanf(text.c_str() + at, "Window: %ld frames in %lf s", &frames, &seconds) == 2) break;
  if (frames <= 0 || seconds <= 0 || cpuFrom < 0 || cpuTo < 0) return run;
  run.framesPerSecond = static_cast<double>(frames) / seconds;
  run.coreShare = (cpuTo - cpuFrom) / bench_support::secondsOf(toAt - fromAt);
  run.ok = true;
  return run;
}

}  // namespace

int main() {
  const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  std::printf("The idle start screen in a window, median of %d runs of %.0f s, %s\n", kRuns, kRunSeconds,
              bench_support::machineLoad().c_str());
  if (!display) {
    std::printf("no display: run under xvfb-run\n");
    return 0;
  }
  std::vector<double> rates, shares;
  for (int i = 0; i < kRuns; ++i) {
    Run r = runOnce();
    if (!r.ok) {
      std::printf("run %d failed\n", i + 1);
      return 1;
    }
    std::printf("  run %d: %.2f frames a second, %.1f %% of a core\n", i + 1, r.framesPerSecond, r.coreShare * 100);
    rates.push_back(r.framesPerSecond);
    shares.push_back(r.coreShare);
  }
  std::printf("frames a second: %.2f (goal 60 +- 2)\n", bench_support::median(rates));
  std::printf("processor, %.0f to %.0f s after the first picture: %.1f %% of a core (goal at most 10 %%)\n", kQuietFrom,
              kQuietTo, bench_support::median(shares) * 100);
  std::printf("%s at the end\n", bench_support::machineLoad().c_str());
  return 0;
}

// The engine's cost of one headless frame of a real level (no drawing): the creature at
// rest on its start, waiting to be aimed, with the level's interface alive. Also counts the
// heap allocations of such a frame.
#include <cstdio>
#include <vector>

#include "allocation_counter.h"
#include "bench_support.h"

namespace {

// A plain level and one with more going on (a spinning bar, a car, a lever and a laser).
constexpr const char* kDefaultLevels[] = {"Level_1", "Level_40"};
constexpr int kFrames = 2000;
constexpr int kRounds = 15;

int measure(const char* level) {
  eng::HeadlessDriver driver(bench_support::gameConfig());
  std::string error = bench_support::playTo(driver, level, "", 1);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  eng::Engine& engine = driver.engine();
  std::vector<double> perFrame;
  long allocations = 0;
  for (int round = 0; round < kRounds; ++round) {
    const long before = bench_support::allocationCount();
    perFrame.push_back(bench_support::timeOnce([&] {
                         for (int i = 0; i < kFrames; ++i) engine.runFrame(eng::HeadlessDriver::kFrameTime);
                       }) /
                       kFrames);
    allocations += bench_support::allocationCount() - before;
  }
  std::printf("%s, headless frame with no drawing, median of %d rounds of %d frames (processor time), %s\n", level,
              kRounds, kFrames, bench_support::machineLoad().c_str());
  std::printf("frame: %.2f us (goal at most 4 us)\n", bench_support::median(perFrame) * 1e6);
  std::printf("heap allocations a frame: %.2f\n",
              static_cast<double>(allocations) / static_cast<double>(kRounds * kFrames));
  return 0;
}

}  // namespace

// An argument names another scene to measure instead.
int main(int argc, char** argv) {
  if (argc > 1) return measure(argv[1]);
  int status = 0;
  for (const char* level : kDefaultLevels) status |= measure(level);
  return status;
}

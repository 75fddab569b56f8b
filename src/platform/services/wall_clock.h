#pragma once
// The calendar time of the running engine: the system clock, or a time fixed by a test.
// Only dates shown to the player and times handed to outside services read it; game logic
// runs on the engine's frame time, so replays stay deterministic.
#include <chrono>
#include <optional>

namespace eng {

class Engine;

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  explicit WallClock(Engine&) {}

  TimePoint now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
  // From now on now() answers this time; none goes back to the system clock.
  void fix(std::optional<TimePoint> at) { fixed_ = at; }
  void advance(std::chrono::seconds by) {
    if (fixed_) *fixed_ += by;
  }

 private:
  std::optional<TimePoint> fixed_;
};

// The current engine's clock.
WallClock& wallClock();

}  // namespace eng

#pragma once
// Recorded input: a plain-text file of timed events that a headless run plays into the
// engine's input, so a bug report can carry the input that reproduces it.
//
//   # a comment            text after '#' and blank lines are ignored
//   screen 1280x720        optional, before every event: the screen size the replay needs
//   at 0.50 touch down 480 300     touch down|move|up X Y, or touch cancel
//   at 1.00 pointer 400 300
//   at 1.00 key down W             key down|up NAME (W, Space, Escape, Left, F11, ...)
//   at 3.00 click 300 200          the mouse button goes down and up at one point
//   at 3.50 type Ann               text typed on the keyboard (into the focused text field);
//                                  words are joined by one space
//   at 4.00 pad down South         a pad button: pad down|up NAME (South, East, Up, Down,
//                                  Left, Right: A, B and the d-pad)
//   at 4.00 pad stick 0.5 -0.25    the left stick, X and Y from -1 to 1 with y up
//   at 4.00 pad trigger 0.8        the right trigger, from 0 to 1
//
// Times are seconds since the first scene loaded and never decrease. Positions are screen
// pixels with the origin at the bottom left and y up.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "platform/input/input.h"

namespace eng {

struct ReplayEvent {
  enum class Kind { Touch, Pointer, Key, Click, Text, PadButton, PadStick, PadTrigger };

  double time = 0;
  Kind kind = Kind::Pointer;
  TouchPhase phase = TouchPhase::Began;    // Touch: Began, Moved, Ended or Canceled
  Vec2 position;                           // Touch (a cancel: where the touch last was), Pointer, Click, PadStick
  Key key = Key::W;                        // Key
  bool down = false;                       // Key, PadButton
  std::string text;                        // Text
  PadButton padButton = PadButton::South;  // PadButton: South to Right
  float amount = 0;                        // PadTrigger

  bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
  int screenWidth = 0;  // both 0 when the file does not fix the screen size
  int screenHeight = 0;
  std::vector<ReplayEvent> events;

  bool operator==(const Replay&) const = default;
};

// The replay, or an error such as "replay.txt:3: expected 'at SECONDS ...'": sourceName
// (normally the file name) starts every error text. A text with one bad line plays nothing.
Result<Replay> parseReplay(std::string_view text, std::string_view sourceName);
Result<Replay> loadReplayFile(const std::filesystem::path& file);
// The text form; parsing it gives the same replay back.
std::string formatReplay(const Replay& replay);

// Key names as replays write them: "W", "Space", "F11"; matched without regard to case.
std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);
// Pad button names as replays write them: "South", "East", "Up", "Down", "Left", "Right".
std::string_view padButtonName(PadButton button);
std::optional<PadButton> padButtonFromName(std::string_view name);

// Plays a replay into an input, a frame at a time.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(std::vector<ReplayEvent> events);

  // Queues every event due by `now` into the input, in file order, and returns how many.
  // Call it before each frame's input step. Pass unscaled seconds since the first scene
  // loaded, so that a slowed or stopped time scale cannot stall the replay.
  int play(double now, Input& input);
  bool finished() const { return next_ == events_.size(); }
  // Time of the last event (0 with none): a run can stop once it has passed.
  double endTime() const { return events_.empty() ? 0 : events_.back().time; }

 private:
  std::vector<ReplayEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace eng

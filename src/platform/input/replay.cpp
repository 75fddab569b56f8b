/*
 * Reads, writes and plays back recorded input as text, one event per line. parseReplay() strips
 * comments, splits a line into words and hands them to LineParser, which checks them fully before
 * it adds an event; the first problem ends the parse with source and line number. Events are kept
 * in time order, and ReplayPlayer relies on that to walk them once from front to back. Playback
 * goes through the same Input queue functions a backend uses, so replayed events follow the same
 * frame rules as live ones.
 */
#include "platform/input/replay.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/number_text.h"
#include "platform/core/time.h"
#include "platform/storage/atomic_file.h"

namespace eng {
namespace {

// Indexed by the value of Key, so the order here must follow the enum exactly; a name out of place
// would give a replay the wrong key.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kKeyNames{
    "W", "A", "S", "D", "Space", "Escape",    "Return",     "Backspace", "Left",     "Right", "Up", "Down", "F11", "F3",
    "B", "C", "E", "F", "G",     "H",         "I",          "J",         "K",        "L",     "M",  "N",    "O",   "P",
    "Q", "R", "T", "U", "V",     "X",         "Y",          "Z",         "0",        "1",     "2",  "3",    "4",   "5",
    "6", "7", "8", "9", "Tab",   "LeftShift", "RightShift", "LeftCtrl",  "RightCtrl"};

// The buttons a pad reports itself; the others are made from its axes.
constexpr std::array<std::string_view, 6> kPadButtonNames{"South", "East", "Up", "Down", "Left", "Right"};

constexpr int kLargestScreenSide = 16384;
// Hours of play are a few megabytes of events.
constexpr std::uintmax_t kLargestReplayFile = 64u << 20;

// Folds ASCII letters only and does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Returns views into the line, so they live no longer than its text. A carriage return counts as a
// space, which lets files with Windows line ends parse.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Spaces at the end of a line leave an empty span here, which is not a word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  if constexpr (std::is_floating_point_v<Number>) {
    std::optional<Number> value;
    if constexpr (std::is_same_v<Number, float>)
      value = parseFloat(text);
    else
      value = parseDouble(text);
    // NaN must go here: it compares false with everything, so it would slip through range checks
    // such as "less than 0" further on.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
  } else {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole word: "12x" is refused, not read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

std::optional<Vec2> parsePosition(std::string_view x, std::string_view y) {
  auto px = parseNumber<float>(x), py = parseNumber<float>(y);
  if (!px || !py) return std::nullopt;
  return Vec2{*px, *py};
}

// A word of the file as an error message shows it: in quotes, at most kQuotedLength bytes
// of it, with quotes, backslashes and bytes outside printable ASCII escaped, so a huge or
// binary word gives a short line.
constexpr std::size_t kQuotedLength = 80;

// The limit counts bytes of the word before escaping, and an escaped byte takes four characters,
// so 80 binary bytes give 320. A byte of value 27 comes out as \x1B.
std::string quotedWord(std::string_view word) {
  std::string out = "'";
  for (const char c : word.substr(0, kQuotedLength)) {
    // Where char is signed, bytes from 0x80 up would be negative and give a wrong index into the
    // hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += "'";
  if (word.size() > kQuotedLength) out += "... (" + std::to_string(word.size()) + " bytes)";
  return out;
}

// Parses one line that holds words; returns an error message without the location.
class LineParser {
 public:
  // Both are kept by reference and must outlive the parser; they carry what earlier lines set over
  // to later ones.
  LineParser(Replay& replay, Vec2& lastTouch) : replay_(replay), lastTouch_(lastTouch) {}

  // Needs at least one word, which parseReplay() ensures by skipping blank lines. An empty string
  // means success, and only then is the event added, so a bad line leaves no half-filled event
  // behind.
  std::string parse(const std::vector<std::string_view>& w) {
    if (w[0] == "screen") return parseScreen(w);
    if (w[0] != "at" || w.size() < 2) return "expected 'at SECONDS ...'";
    auto time = parseNumber<double>(w[1]);
    if (!time || *time < 0) return "bad time " + quotedWord(w[1]) + " (expected seconds, e.g. 0.50)";
    // Equal times are allowed and keep their order in the file. Going back in time is refused
    // because playback stops at the first event that is not due, and would hold up an earlier one
    // behind it.
    if (!replay_.events.empty() && *time < replay_.events.back().time)
      return "time " + quotedWord(w[1]) + " is before the previous event's " + shortestText(replay_.events.back().time);
    if (w.size() < 3) return "expected an event after the time: touch, pointer, key, click, type or pad";

    ReplayEvent event;
    event.time = *time;
    std::string_view kind = w[2];
    std::string problem;
    if (kind == "touch")
      problem = parseTouch(w, event);
    else if (kind == "pointer")
      problem = parsePointAt(w, event, ReplayEvent::Kind::Pointer, "expected 'pointer X Y'");
    else if (kind == "click")
      problem = parsePointAt(w, event, ReplayEvent::Kind::Click, "expected 'click X Y'");
    else if (kind == "key")
      problem = parseKey(w, event);
    else if (kind == "type")
      problem = parseText(w, event);
    else if (kind == "pad")
      problem = parsePad(w, event);
    else
      problem = "unknown event " + quotedWord(kind) + " (expected touch, pointer, key, click, type or pad)";
    if (problem.empty()) replay_.events.push_back(event);
    return problem;
  }

 private:
  std::string parseScreen(const std::vector<std::string_view>& w) {
    // A width of 0 stands for "no screen line yet", which works because a parsed width is at least
    // 1.
    if (!replay_.events.empty() || replay_.screenWidth != 0)
      return "'screen WIDTHxHEIGHT' must come once, before the first event";
    const std::string expected = "expected 'screen WIDTHxHEIGHT', e.g. 'screen 1280x720'";
    if (w.size() != 2) return expected;
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not a number.
    size_t x = w[1].find('x');
    if (x == std::string_view::npos) return expected;
    auto width = parseNumber<int>(w[1].substr(0, x)), height = parseNumber<int>(w[1].substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestScreenSide || *height > kLargestScreenSide)
      return expected;
    replay_.screenWidth = *width;
    replay_.screenHeight = *height;
    return {};
  }

  std::string parseTouch(const std::vector<std::string_view>& w, ReplayEvent& event) {
    const std::string expected = "expected 'touch down|move|up X Y' or 'touch cancel'";
    event.kind = ReplayEvent::Kind::Touch;
    if (w.size() == 4 && w[3] == "cancel") {
      event.phase = TouchPhase::Canceled;
      // A cancel names no position, so it takes the one of the last touch line, or the default
      // position if there was none.
      event.position = lastTouch_;
      return {};
    }
    if (w.size() != 6) return expected;
    if (w[3] == "down")
      event.phase = TouchPhase::Began;
    else if (w[3] == "move")
      event.phase = TouchPhase::Moved;
    else if (w[3] == "up")
      event.phase = TouchPhase::Ended;
    else
      return expected;
    auto position = parsePosition(w[4], w[5]);
    // The two words are joined so that the message shows the pair as one quoted text, under one
    // length limit.
    if (!position) return "bad position " + quotedWord(std::string(w[4]) + " " + std::string(w[5]));
    event.position = lastTouch_ = *position;
    return {};
  }

  // Pointer and click lines have the same shape and differ only in the kind stored and the message
  // for a wrong word count.
  std::string parsePointAt(const std::vector<std::string_view>& w, ReplayEvent& event, ReplayEvent::Kind kind,
                           const char* expected) {
    if (w.size() != 5) return expected;
    auto position = parsePosition(w[3], w[4]);
    if (!position) return "bad position " + quotedWord(std::string(w[3]) + " " + std::string(w[4]));
    event.kind = kind;
    event.position = *position;
    return {};
  }

  std::string parseKey(const std::vector<std::string_view>& w, ReplayEvent& event) {
    if (w.size() != 5 || (w[3] != "down" && w[3] != "up")) return "expected 'key down|up NAME'";
    auto key = keyFromName(w[4]);
    if (!key) {
      std::string known;
      // The list is built from the table, so the message names a new key as soon as the table
      // does.
      for (std::string_view name : kKeyNames) known += (known.empty() ? "" : ", ") + std::string(name);
      return "unknown key " + quotedWord(w[4]) + " (known: " + known + ")";
    }
    event.kind = ReplayEvent::Kind::Key;
    event.key = *key;
    event.down = w[3] == "down";
    return {};
  }

  std::string parseText(const std::vector<std::string_view>& w, ReplayEvent& event) {
    if (w.size() < 4) return "expected 'type TEXT'";
    event.kind = ReplayEvent::Kind::Text;
    // The text is put together again from words, so a run of spaces or tabs between them becomes
    // one space: "type  a   b" gives "a b".
    for (std::size_t i = 3; i < w.size(); ++i) event.text += (i > 3 ? " " : "") + std::string(w[i]);
    return {};
  }

  // Three forms share the word "pad". Each checks its own word count, and a fourth word that fits
  // none of them falls through to the general message at the end.
  std::string parsePad(const std::vector<std::string_view>& w, ReplayEvent& event) {
    const std::string expected = "expected 'pad down|up NAME', 'pad stick X Y' or 'pad trigger AMOUNT'";
    if (w.size() < 4) return expected;
    if (w[3] == "down" || w[3] == "up") {
      if (w.size() != 5) return expected;
      auto button = padButtonFromName(w[4]);
      if (!button) {
        std::string known;
        for (std::string_view name : kPadButtonNames) known += (known.empty() ? "" : ", ") + std::string(name);
        return "unknown pad button " + quotedWord(w[4]) + " (known: " + known + ")";
      }
      event.kind = ReplayEvent::Kind::PadButton;
      event.padButton = *button;
      event.down = w[3] == "down";
      return {};
    }
    if (w[3] == "stick") {
      if (w.size() != 6) return expected;
      auto stick = parsePosition(w[4], w[5]);
      // Each axis is checked by itself, so a corner such as 1 1 is accepted although its length is
      // above 1.
      if (!stick || std::abs(stick->x) > 1 || std::abs(stick->y) > 1)
        return "bad stick " + quotedWord(std::string(w[4]) + " " + std::string(w[5])) +
               " (expected X and Y from -1 to 1)";
      event.kind = ReplayEvent::Kind::PadStick;
      event.position = *stick;
      return {};
    }
    if (w[3] == "trigger") {
      if (w.size() != 5) return expected;
      auto amount = parseNumber<float>(w[4]);
      if (!amount || *amount < 0 || *amount > 1) return "bad trigger " + quotedWord(w[4]) + " (expected 0 to 1)";
      event.kind = ReplayEvent::Kind::PadTrigger;
      event.amount = *amount;
      return {};
    }
    return expected;
  }

  Replay& replay_;
  Vec2& lastTouch_;
};

// The format has no word for Stationary, so it is written as a move and reads back as Moved.
std::string_view phaseWord(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "down";
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return "move";
    case TouchPhase::Ended:
      return "up";
    case TouchPhase::Canceled:
      return "cancel";
  }
  return "move";
}

}  // namespace

// A value outside the table, Key::Count included, gives "?", which keyFromName() does not know.
std::string_view keyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < static_cast<int>(kKeyNames.size()) ? kKeyNames[static_cast<std::size_t>(i)]
                                                          : std::string_view("?");
}

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (equalsIgnoringCase(kKeyNames[i], name)) return static_cast<Key>(i);
  return std::nullopt;
}

// The buttons made from the axes lie past the table and give "?"; a replay reaches them through
// its stick and trigger events.
std::string_view padButtonName(PadButton button) {
  const auto i = static_cast<std::size_t>(button);
  return i < kPadButtonNames.size() ? kPadButtonNames[i] : std::string_view("?");
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kPadButtonNames.size(); ++i)
    if (equalsIgnoringCase(kPadButtonNames[i], name)) return static_cast<PadButton>(i);
  return std::nullopt;
}

Result<Replay> parseReplay(std::string_view text, std::string_view sourceName) {
  Replay replay;
  // Lives here rather than in the parser's parse() so that a cancel can use the position from an
  // earlier line.
  Vec2 lastTouch;
  LineParser parser(replay, lastTouch);
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // one an editor shows.
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line break needs its own case: npos + 1 wraps round to 0, nothing
    // would be removed, and the loop would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A # anywhere starts a comment, in the text of a type event too. Without one, find() gives
    // npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    std::string problem = parser.parse(w);
    if (!problem.empty()) return Error{std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + problem};
  }
  return replay;
}

Result<Replay> loadReplayFile(const std::filesystem::path& file) {
  // The size limit is handed to the reader, and its message is wrapped with the file's name.
  Result<std::string> text = readRegularFile(file, kLargestReplayFile);
  if (!text) return Error{"cannot read replay file " + file.string() + ": " + text.message()};
  return parseReplay(*text, file.string());
}

std::string formatReplay(const Replay& replay) {
  // Begins with #, so parseReplay() skips it when the text is read back.
  std::string out = "# Seconds since the first scene loaded; screen pixels, y up.\n";
  // Left out when no size was recorded, since the parser refuses sizes below 1.
  if (replay.screenWidth > 0 && replay.screenHeight > 0)
    out += "screen " + std::to_string(replay.screenWidth) + "x" + std::to_string(replay.screenHeight) + "\n";
  for (const ReplayEvent& e : replay.events) {
    out += "at " + shortestText(e.time) + " ";
    std::string at = shortestText(e.position.x) + " " + shortestText(e.position.y);
    switch (e.kind) {
      case ReplayEvent::Kind::Touch:
        out += "touch " + std::string(phaseWord(e.phase));
        // The parser takes a cancel only without a position; two more words would make it an
        // error.
        if (e.phase != TouchPhase::Canceled) out += " " + at;
        break;
      case ReplayEvent::Kind::Pointer:
        out += "pointer " + at;
        break;
      case ReplayEvent::Kind::Click:
        out += "click " + at;
        break;
      case ReplayEvent::Kind::Key:
        out += std::string("key ") + (e.down ? "down " : "up ") + std::string(keyName(e.key));
        break;
      case ReplayEvent::Kind::Text:
        out += "type " + e.text;
        break;
      case ReplayEvent::Kind::PadButton:
        out += std::string("pad ") + (e.down ? "down " : "up ") + std::string(padButtonName(e.padButton));
        break;
      case ReplayEvent::Kind::PadStick:
        out += "pad stick " + at;
        break;
      case ReplayEvent::Kind::PadTrigger:
        out += "pad trigger " + shortestText(e.amount);
        break;
    }
    out += "\n";
  }
  return out;
}

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

// Queues every event that has come due since the last call, so a long frame catches up in one go,
// and returns how many. next_ stays where it stopped, and no event is queued twice.
int ReplayPlayer::play(double now, Input& input) {
  int queued = 0;
  for (; next_ < events_.size() && Time::isDue(now, events_[next_].time); ++next_, ++queued) {
    const ReplayEvent& e = events_[next_];
    switch (e.kind) {
      case ReplayEvent::Kind::Touch:
        // The format has no finger numbers, so all touches belong to finger 0. Input then shows
        // one phase per frame, which spreads a down and up of the same moment over two frames.
        input.queueTouch(0, e.phase, e.position);
        break;
      case ReplayEvent::Kind::Pointer:
        input.queuePointer(e.position);
        break;
      case ReplayEvent::Kind::Key:
        input.queueKey(e.key, e.down);
        break;
      case ReplayEvent::Kind::Click:
        // Both halves go in together, so the next beginFrame() sets the down and up flags of the
        // left button in the same frame and leaves it not held.
        input.queueMouseButton(true, e.position);
        input.queueMouseButton(false, e.position);
        break;
      case ReplayEvent::Kind::Text:
        input.queueText(e.text);
        break;
      case ReplayEvent::Kind::PadButton:
        input.queuePadButton(e.padButton, e.down);
        break;
      case ReplayEvent::Kind::PadStick:
        input.queuePadStick(e.position);
        break;
      case ReplayEvent::Kind::PadTrigger:
        input.queuePadTrigger(e.amount);
        break;
    }
  }
  return queued;
}

}  // namespace eng

/*
 * Turns the program's arguments into a filled options record or a one-line error, and builds the
 * help text. One table of options drives both: the parser looks each name up there, and an empty
 * value name sends it to the switch setter, any other to the value checker. Parsing runs left to
 * right and stops at the first error, which also discards the options read so far.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/core/number_text.h"

namespace app {
namespace {

// Applies to each side separately and is inclusive: 16384x16384 passes, 16385x1 is refused.
constexpr int kLargestScreenSide = 16384;

struct OptionSpec {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view help;
};

// An entry here only makes a name known and lists it in the help. It also needs a branch in
// applySwitch or applyValue, or the option is accepted and does nothing.
constexpr OptionSpec kOptions[] = {
    {"--headless", "", "run without a window: fixed 1/60 s frames, no audio, log lines on stderr"},
    {"--screen", "WxH", "screen size in pixels, e.g. 1280x720"},
    {"--fullscreen", "", "start in full screen"},
    {"--touch", "", "the mouse acts as a finger, to play the phone controls"},
    {"--fps", "", "show the frame rate in a corner (F3 shows and hides it)"},
    {"--data-dir", "DIR", "keep preferences, saves and the log in DIR"},
    {"--cloud-dir", "DIR", "keep the cloud saved game and achievements in DIR (e.g. a synced folder)"},
    {"--seed", "N", "seed of the random numbers (a whole number)"},
    {"--scene", "NAME|INDEX", "start in this scene, by name or build index"},
    {"--replay", "FILE", "play the input recorded in FILE"},
    {"--until", "SECONDS", "end the run after this many seconds"},
    {"--dump", "FILE", "write the final state of the scene to FILE as JSON"},
    {"--screenshot", "FILE.png", "save the last frame as a PNG picture"},
    {"--service", "NAME=MODE", "how a stand-in service behaves, e.g. games=write-fail (repeatable)"},
    {"--help", "", "show this text"},
    {"--version", "", "show the version"},
};

// Succeeds only if the whole text is one number that fits the type: "12x", " 12", "+12" and an
// overflowing value all give nullopt. A minus sign passes for int, so callers check the range
// themselves, but fails for unsigned types.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> seconds(std::string_view text) {
  std::optional<double> value = eng::parseDouble(text);
  // The finiteness test is needed because NaN < 0 is false and would slip through; zero is
  // accepted.
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

bool endsWithPng(std::string_view file) {
  // At least one character must precede the ending, so a bare ".png" is refused.
  if (file.size() <= 4) return false;
  std::string ending(file.substr(file.size() - 4));
  // Lowers only A to Z, whatever the locale, so "shot.PNG" passes too.
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".png";
}

// Applies one option's value; returns the error text, or empty.
std::string applyValue(std::string_view name, std::string_view value, CommandLineOptions& o) {
  auto bad = [&](std::string_view expected) {
    return "bad value '" + std::string(value) + "' for " + std::string(name) + " (expected " + std::string(expected) +
           ")";
  };
  if (name == "--screen") {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
    // which wholeNumber refuses.
    size_t x = value.find('x');
    auto width = x == std::string_view::npos ? std::nullopt : wholeNumber<int>(value.substr(0, x));
    auto height = x == std::string_view::npos ? std::nullopt : wholeNumber<int>(value.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestScreenSide || *height > kLargestScreenSide)
      return bad("WIDTHxHEIGHT, e.g. 1280x720");
    o.screenWidth = *width;
    o.screenHeight = *height;
  } else if (name == "--data-dir") {
    if (value.empty()) return bad("a folder");
    o.dataDir = value;
  } else if (name == "--cloud-dir") {
    if (value.empty()) return bad("a folder");
    o.cloudDir = value;
  } else if (name == "--seed") {
    auto seed = wholeNumber<std::uint64_t>(value);
    if (!seed) return bad("a whole number from 0 to 18446744073709551615");
    o.seed = *seed;
  } else if (name == "--scene") {
    if (value.empty()) return bad("a scene name or build index");
    o.scene = value;
  } else if (name == "--replay") {
    if (value.empty()) return bad("a replay file");
    o.replayFile = value;
  } else if (name == "--until") {
    auto until = seconds(value);
    if (!until) return bad("seconds, e.g. 12.5");
    o.until = *until;
  } else if (name == "--dump") {
    if (value.empty()) return bad("a file");
    o.dumpFile = value;
  } else if (name == "--screenshot") {
    if (!endsWithPng(value)) return bad("a file ending in .png");
    o.screenshotFile = value;
  } else if (name == "--service") {
    size_t equals = value.find('=');
    // Both sides of the first '=' must be non-empty, so "=off" and "ads=" are refused; a further
    // '=' stays in the mode.
    if (equals == 0 || equals == std::string_view::npos || equals + 1 == value.size())
      return bad("NAME=MODE, e.g. ads=fail-load");
    o.serviceModes[std::string(value.substr(0, equals))] = std::string(value.substr(equals + 1));
  }
  return {};
}

void applySwitch(std::string_view name, CommandLineOptions& o) {
  if (name == "--headless")
    o.headless = true;
  else if (name == "--fullscreen")
    o.fullscreen = true;
  else if (name == "--touch")
    o.touch = true;
  else if (name == "--fps")
    o.fps = true;
  else if (name == "--help")
    o.help = true;
  else if (name == "--version")
    o.version = true;
}

const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions)
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
  CommandLineResult result;
  CommandLineOptions& o = result.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // Counts only where an option could stand; in "--scene save" the word is that option's value.
    // All that follows is kept unparsed, even arguments starting with "--", and options given
    // earlier stay set.
    if (argument == "save") {
      o.saveCommand = true;
      o.saveArguments.assign(argv + i + 1, argv + argc);
      break;
    }
    if (!argument.starts_with("--")) {
      result.error = "unexpected argument '" + std::string(argument) + "'";
      break;
    }
    size_t equals = argument.find('=');
    // Without '=' the position is npos, and substr then yields the whole argument.
    std::string_view name = argument.substr(0, equals);
    const OptionSpec* spec = findOption(name);
    if (!spec) {
      result.error = "unknown option '" + std::string(name) + "'";
      break;
    }
    if (spec->valueName.empty()) {
      if (equals != std::string_view::npos) {
        result.error = "option " + std::string(name) + " takes no value";
        break;
      }
      applySwitch(name, o);
      continue;
    }
    // A separate value may not start with "--", so "--scene --fps" reports a missing value instead
    // of swallowing the next option; "--scene=--fps" gets round that. A single dash is let
    // through: "--until -1" reaches applyValue and fails there. So does the empty value of
    // "--scene=".
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      // Advancing i here keeps the loop from reading the value again as an argument.
      value = argv[++i];
    } else {
      result.error =
          "option " + std::string(name) + " needs a value: " + std::string(name) + " " + std::string(spec->valueName);
      break;
    }
    result.error = applyValue(name, value, o);
    if (!result.error.empty()) break;
  }
  // A caller never sees half-applied options beside an error: "--fps --bogus" returns with fps
  // false.
  if (!result.error.empty()) result.options = {};
  return result;
}

std::string usageText() {
  std::string text =
      "usage: brindle [options]\n"
      "       brindle save show FILE    print a save file or a match statistics file\n"
      "       brindle save check FILE   check that the game can read such a file\n"
      "\noptions:\n";
  for (const OptionSpec& spec : kOptions) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
    // Help texts start at column 26: "  --screen WxH" has 14 characters and gets 12 blanks. A
    // longer left part would get two blanks instead of being cut by resize.
    if (left.size() < 26)
      left.resize(26, ' ');
    else
      left += "  ";
    text += left + std::string(spec.help) + "\n";
  }
  text +=
      "\nservice modes:\n"
      "  ads     complete, skip, fail-init, fail-load, fail-show, off\n"
      "  games   ok, network-error, error, open-fail, read-fail, write-fail, empty\n"
      "  review  no-store (the default), ok, request-error, launch-error\n";
  return text;
}

}  // namespace app

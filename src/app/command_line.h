#pragma once
// The game's command line. Parsing only checks the form of each value; what a service
// does with its mode, or whether a scene exists, is decided by whoever uses the option.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLineOptions {
  bool headless = false;
  int screenWidth = 0;  // both 0 without --screen
  int screenHeight = 0;
  bool fullscreen = false;
  bool touch = false;    // the mouse acts as a finger
  bool fps = false;      // the frame-rate display starts shown
  std::string dataDir;   // empty: the default data folder
  std::string cloudDir;  // empty: "CloudDir", else cloud/ in the data folder
  std::optional<std::uint64_t> seed;
  std::string scene;  // a scene name or build index; empty: the first scene
  std::string replayFile;
  std::optional<double> until;  // seconds
  std::string dumpFile;
  std::string screenshotFile;
  std::map<std::string, std::string> serviceModes;  // "ads" -> "fail-load"; a later one wins
  bool help = false;
  bool version = false;
  bool saveCommand = false;                // "save ..." was given
  std::vector<std::string> saveArguments;  // everything after "save": {"show", "FILE"}

  bool screenGiven() const { return screenWidth > 0; }
};

struct CommandLineResult {
  CommandLineOptions options;
  std::string error;  // one line naming the option or value; empty when the line is good
  bool ok() const { return error.empty(); }
};

// argv[0] is the program and is skipped. Options take their value as the next argument
// or after '=' ("--seed 7", "--seed=7").
CommandLineResult parseCommandLine(int argc, const char* const* argv);

// The --help text: every option with a line about it.
std::string usageText();

}  // namespace app

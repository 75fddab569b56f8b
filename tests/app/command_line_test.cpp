/*
 * Checks the command-line parser from the outside: the tests hand a list of words to parse() and
 * look at the options or the error that come back. Accepted and rejected lines sit in two tables,
 * one row per line, so a new case usually needs only a new row. Separate tests cover the empty
 * line and the usage text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The parser expects the form main() receives, with the program's name as the first entry. The
// list is taken by value, so adding that name leaves the caller's table row unchanged.
app::CommandLineResult parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "brindle");
  return app::parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, NoArgumentsMeansAWindowedGameWithDefaults) {
  auto result = parse({});
  // The options are worth reading only after a successful parse, so a failure leaves the test
  // here.
  ASSERT_TRUE(result.ok()) << result.error;
  const auto& o = result.options;
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.screenGiven());
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.until);
  EXPECT_TRUE(o.scene.empty());
  EXPECT_TRUE(o.serviceModes.empty());
  EXPECT_FALSE(o.saveCommand);
}

TEST(CommandLine, GoodLinesSetTheirOptions) {
  using Options = app::CommandLineOptions;
  struct Case {
    std::vector<const char*> arguments;
    std::function<bool(const Options&)> holds;
  };
  // Values come both as the next word and after an equals sign. A seed may be 0 or
  // 18446744073709551615, the largest 64-bit unsigned number, and an end time may be 0. The .png
  // ending is also accepted in capitals. A service splits at its first equals sign, so
  // notifications=a=b gives the mode a=b.
  const Case cases[] = {
      {{"--headless"}, [](const Options& o) { return o.headless; }},
      {{"--screen", "1280x720"}, [](const Options& o) { return o.screenWidth == 1280 && o.screenHeight == 720; }},
      {{"--screen=640x480"}, [](const Options& o) { return o.screenWidth == 640 && o.screenHeight == 480; }},
      {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
      {{"--touch"}, [](const Options& o) { return o.touch; }},
      {{"--data-dir", "/tmp/brindle test"}, [](const Options& o) { return o.dataDir == "/tmp/brindle test"; }},
      {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }},
      {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == 18446744073709551615u; }},
      {{"--scene", "Level_1"}, [](const Options& o) { return o.scene == "Level_1"; }},
      {{"--scene", "3"}, [](const Options& o) { return o.scene == "3"; }},
      {{"--replay", "bug.txt"}, [](const Options& o) { return o.replayFile == "bug.txt"; }},
      {{"--until", "12.5"}, [](const Options& o) { return o.until == 12.5; }},
      {{"--until=0"}, [](const Options& o) { return o.until == 0.0; }},
      {{"--dump", "out.json"}, [](const Options& o) { return o.dumpFile == "out.json"; }},
      {{"--screenshot", "shot.PNG"}, [](const Options& o) { return o.screenshotFile == "shot.PNG"; }},
      {{"--service", "ads=fail-load", "--service", "review=off", "--service", "ads=skip"},
       [](const Options& o) {
         // Naming a service again replaces its mode: ads goes from fail-load to skip, while review
         // keeps its own entry.
         return o.serviceModes == std::map<std::string, std::string>{{"ads", "skip"}, {"review", "off"}};
       }},
      {{"--cloud-dir", "/media/sync/brindle"}, [](const Options& o) { return o.cloudDir == "/media/sync/brindle"; }},
      {{"--service", "notifications=a=b"},
       [](const Options& o) { return o.serviceModes.at("notifications") == "a=b"; }},
      {{"--help"}, [](const Options& o) { return o.help; }},
      {{"--version"}, [](const Options& o) { return o.version; }},
      {{"--data-dir", "d", "save", "show", "GameSav120.dat"},
       [](const Options& o) {
         // Options before the word save still count; the words after it go to the save command in
         // their order.
         return o.dataDir == "d" && o.saveCommand &&
                o.saveArguments == std::vector<std::string>{"show", "GameSav120.dat"};
       }},
      {{"save", "check", "--headless"},
       [](const Options& o) {
         // After save, --headless is a plain argument of that command and must not switch the
         // option on.
         return o.saveCommand && !o.headless && o.saveArguments == std::vector<std::string>{"check", "--headless"};
       }},
      {{"save"}, [](const Options& o) { return o.saveCommand && o.saveArguments.empty(); }},
      {{"--headless", "--scene", "Level_1", "--replay", "r.txt", "--until", "3", "--seed", "7", "--dump", "d.json"},
       [](const Options& o) {
         return o.headless && o.scene == "Level_1" && o.replayFile == "r.txt" && o.until == 3.0 && o.seed == 7u &&
                o.dumpFile == "d.json";
       }},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.arguments) line += std::string(a) + " ";
    auto result = parse(c.arguments);
    // A failed parse ends the whole test, while a wrong option below only marks its row and lets
    // the loop go on.
    ASSERT_TRUE(result.ok()) << line << ": " << result.error;
    EXPECT_TRUE(c.holds(result.options)) << line;
  }
}

TEST(CommandLine, BadLinesGiveAnErrorNamingTheOptionOrValue) {
  struct Case {
    std::vector<const char*> arguments;
    // The complete message is compared, so a change of wording in the parser has to be made here
    // as well.
    const char* error;
  };
  // A missing value and a bad one are told apart: --screen alone lacks a value, while --scene= has
  // an empty one. A next word with two dashes is not taken as a value, so --data-dir before
  // --headless lacks one, but -2 after --until is taken and rejected. The last seed is one above
  // the largest accepted number.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--headless", "--Seed", "1"}, "unknown option '--Seed'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"Level_1"}, "unexpected argument 'Level_1'"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"--screen"}, "option --screen needs a value: --screen WxH"},
      {{"--data-dir", "--headless"}, "option --data-dir needs a value: --data-dir DIR"},
      {{"--screen", "1280"}, "bad value '1280' for --screen (expected WIDTHxHEIGHT, e.g. 1280x720)"},
      {{"--screen", "0x720"}, "bad value '0x720' for --screen (expected WIDTHxHEIGHT, e.g. 1280x720)"},
      {{"--screen", "1280x-1"}, "bad value '1280x-1' for --screen (expected WIDTHxHEIGHT, e.g. 1280x720)"},
      {{"--screen", "1280x720px"}, "bad value '1280x720px' for --screen (expected WIDTHxHEIGHT, e.g. 1280x720)"},
      {{"--screen", "100000x720"}, "bad value '100000x720' for --screen (expected WIDTHxHEIGHT, e.g. 1280x720)"},
      {{"--seed", "-1"}, "bad value '-1' for --seed (expected a whole number from 0 to 18446744073709551615)"},
      {{"--seed", "1.5"}, "bad value '1.5' for --seed (expected a whole number from 0 to 18446744073709551615)"},
      {{"--seed", "18446744073709551616"},
       "bad value '18446744073709551616' for --seed (expected a whole number from 0 to 18446744073709551615)"},
      {{"--until", "soon"}, "bad value 'soon' for --until (expected seconds, e.g. 12.5)"},
      {{"--until", "-2"}, "bad value '-2' for --until (expected seconds, e.g. 12.5)"},
      {{"--until", "nan"}, "bad value 'nan' for --until (expected seconds, e.g. 12.5)"},
      {{"--screenshot", "shot.jpg"}, "bad value 'shot.jpg' for --screenshot (expected a file ending in .png)"},
      {{"--screenshot", ".png"}, "bad value '.png' for --screenshot (expected a file ending in .png)"},
      {{"--service", "ads"}, "bad value 'ads' for --service (expected NAME=MODE, e.g. ads=fail-load)"},
      {{"--service", "=skip"}, "bad value '=skip' for --service (expected NAME=MODE, e.g. ads=fail-load)"},
      {{"--service", "ads="}, "bad value 'ads=' for --service (expected NAME=MODE, e.g. ads=fail-load)"},
      {{"--scene="}, "bad value '' for --scene (expected a scene name or build index)"},
      {{"--data-dir="}, "bad value '' for --data-dir (expected a folder)"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.arguments);
    EXPECT_EQ(result.error, c.error) << c.arguments[0];
    // An error has to fit on a single line, whatever value it quotes.
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLine, UsageTextListsEveryOption) {
  std::string usage = app::usageText();
  // Options are searched together with the names of their values, so renaming WxH in the usage
  // text fails here. A new option is covered only once it is added to this list.
  for (const char* option :
       {"--headless", "--screen WxH", "--fullscreen", "--touch", "--data-dir DIR", "--seed N", "--scene NAME|INDEX",
        "--replay FILE", "--until SECONDS", "--dump FILE", "--screenshot FILE.png", "--service NAME=MODE", "--help",
        "--version", "save show FILE", "save check FILE"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace

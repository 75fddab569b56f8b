/*
 * Checks how CSVReader turns a semicolon-separated line into a key with a list of values, and what
 * its file reading does with and without the text resource. The line tests use a bare reader with
 * no engine. The other two need an engine, because they look at its log and at the map that
 * ReadCSVFile returns.
 */
#include "frontend/csv_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "level/level_test_support.h"

namespace {

using brindle::CSVReader;

struct Split {
  const char* line;
  const char* key;
  std::vector<std::string> value;
};

TEST(CSVReader, ALineSplitsAtEverySemicolonWithNoQuotingOrTrimming) {
  // The second row shows the rule: quotes do not protect a semicolon, so the quoted part ends up
  // as two values, and the empty field between two semicolons stays as an empty string. A line
  // with no semicolon has a key and no values.
  const Split cases[] = {
      {"start;Start;Starten;Inicie", "start", {"Start", "Starten", "Inicie"}},
      {"back; Back ;;\"Zu;rück\"", "back", {" Back ", "", "\"Zu", "rück\""}},
      {"alone", "alone", {}},
      {";", "", {""}},
      {"tail;", "tail", {""}},
  };
  for (const Split& c : cases) {
    SCOPED_TRACE(c.line);
    CSVReader reader;
    reader.AddLineToDictionary(c.line);
    ASSERT_EQ(reader.textTranslationsDictionary.size(), 1u);
    EXPECT_EQ(reader.textTranslationsDictionary.at(c.key), c.value);
  }
}

TEST(CSVReader, ASecondLineWithTheSameKeyLeavesTheFirst) {
  CSVReader reader;
  reader.AddLineToDictionary("quit;Quit");
  reader.AddLineToDictionary("quit;Verlassen");
  EXPECT_EQ(reader.textTranslationsDictionary.at("quit"), std::vector<std::string>{"Quit"});
}

TEST(CSVReader, TheStartScreenLogsTheWholeTableAndTheMapStaysEmpty) {
  level_test::GameRun run;
  run.load("StartScreen");
  const std::string table = level_test::readFile(std::filesystem::path(BRINDLE_SOURCE_ASSETS) / "BrindleTranslate.csv");
  // Guards the count below: an empty or unread table would prove nothing.
  ASSERT_NE(table.find("colour;Color Change;Farbe ändern;"), std::string::npos);
  EXPECT_EQ(level_test::logCount(run.engine().log(), table), 1);
  auto* reader = run.engine().findObjectOfType<CSVReader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->ReadCSVFile().empty());
}

TEST(CSVReader, WithoutTheResourceItSaysSoAndReturnsTheMap) {
  testing_support::TempDir assets;
  eng::EngineConfig config;
  config.assetsDir = assets.path();
  config.logToStderr = false;
  eng::Engine engine(config);
  auto* reader = engine.createObject("Reader")->addComponent<CSVReader>();
  // One entry beforehand tells the reader's own map, size 1, from a new empty one.
  reader->AddLineToDictionary("a;b");
  EXPECT_EQ(reader->ReadCSVFile().size(), 1u);
  EXPECT_TRUE(engine.log().contains("CSVReader: no text resource BrindleTranslate"));
}

}  // namespace

/*
 * Checks the save tool, which prints a record file with "show" and tells whether the game would
 * accept it with "check". Most tests call runSaveTool inside the test process and compare its
 * status, output and error text, while the last one starts the whole program. Status 0 means the
 * file was handled, 1 that it was refused with a reason, and 2 that the arguments were wrong. The
 * inputs are fixtures, records encoded on the spot, and copies of fixtures that are cut short or
 * changed in one byte.
 */
#include "progress/save_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nrbf_test_support.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/player_data_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace brindle {
namespace {

struct ToolResult {
  int status;
  std::string out;
  std::string err;
};

// The arguments begin with the tool's own command word, without a program name. Output and errors
// are caught apart, since the tests check which of the two a text goes to.
ToolResult runTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runSaveTool(args, out, err);
  return {status, out.str(), err.str()};
}

std::string fixturePath(const std::string& name) { return std::string(BRINDLE_TEST_FIXTURES) + "/nrbf/" + name; }

class SaveTool : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the bytes are on disk before the
  // path is returned.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const auto path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  testing_support::TempDir folder;
};

TEST_F(SaveTool, ShowPrintsEveryFieldOfAMatchStatisticsRecord) {
  const auto shown = runTool({"show", fixturePath("match_setup.dat")});
  EXPECT_EQ(shown.status, 0) << shown.err;
  // Compared as a whole, so an extra line, such as the note that the game would not adopt a
  // record, fails the test.
  EXPECT_EQ(shown.out,
            "match statistics record (MultiplayerMatchData)\n"
            "playerNames: 4 entries\n"
            "  0: \"Ann\"\n"
            "  1: \"Bo\"\n"
            "  2: \"Cy\"\n"
            "  3: \"Di\"\n"
            "matchesWins: 4 entries\n"
            "      0: 0 0 0 0\n"
            "numberOfMatches: 0\n"
            "activeMatchNumber: 0\n");
  EXPECT_EQ(shown.err, "");
}

TEST_F(SaveTool, ShowQuotesNamesAndPrintsMissingOnesAndListsAsNull) {
  // A missing name prints as null without quotes, which keeps it apart from the empty name,
  // printed as "". Quotes and backslashes are escaped, the newline becomes \n and the byte 1
  // becomes \x01, while the accented letter is printed as it is.
  const std::string names = writeFile(
      "names.dat", encodeMultiplayerMatchData(
                       {std::vector<std::optional<std::string>>{"Say \"hi\"\\", std::nullopt, "", "Zo\u00eb\n\x01"},
                        std::vector<std::int32_t>{3, 0, 12, 1}, 5, 2}));
  const auto shown = runTool({"show", names});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("  0: \"Say \\\"hi\\\"\\\\\"\n  1: null\n  2: \"\"\n  3: \"Zo\u00eb\\n\\x01\"\n"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("      0: 3 0 12 1\nnumberOfMatches: 5\nactiveMatchNumber: 2\n"), std::string::npos)
      << shown.out;

  // Null lists are well formed, so show still succeeds and puts its remark about the game in the
  // normal output.
  const auto nullLists = runTool({"show", fixturePath("match_null_lists.dat")});
  EXPECT_EQ(nullLists.status, 0) << nullLists.err;
  EXPECT_NE(nullLists.out.find("playerNames: null\nmatchesWins: null\nnumberOfMatches: 7\nactiveMatchNumber: 3\n"),
            std::string::npos)
      << nullLists.out;
  EXPECT_NE(nullLists.out.find("the game would not adopt this record: playerNames is null and matchesWins is null"),
            std::string::npos)
      << nullLists.out;
}

TEST_F(SaveTool, ShowPrintsTheSaveRecordAsTheGameReadsItAndWhatTheFileHeld) {
  const auto won = runTool({"show", fixturePath("player_one_win.dat")});
  EXPECT_EQ(won.status, 0) << won.err;
  // Values are printed ten to a row, each row led by the index of its first value. With 101
  // entries the last row is therefore entry 100 alone.
  EXPECT_NE(won.out.find("finishedLevel: 101 entries\n      0: 1 1 0 0 0 0 0 0 0 0\n"), std::string::npos) << won.out;
  EXPECT_NE(won.out.find("starsLevel: 101 entries\n      0: 3 0 0 0 0 0 0 0 0 0\n"), std::string::npos) << won.out;
  EXPECT_NE(won.out.find("    100: 0\n"), std::string::npos) << won.out;
  EXPECT_NE(won.out.find("levels open: 2, leaves: 3\n"), std::string::npos) << won.out;

  const auto lengths = runTool({"show", fixturePath("player_other_lengths.dat")});
  // The arrays are shown at the game's length, 3 entries filled up and 130 cut down to 101. The
  // number in brackets is what the file held.
  EXPECT_NE(lengths.out.find("finishedLevel: 101 entries (the file holds 3)\n"), std::string::npos) << lengths.out;
  EXPECT_NE(lengths.out.find("starsLevel: 101 entries (the file holds 130)\n"), std::string::npos) << lengths.out;
  const auto nulls = runTool({"show", fixturePath("player_null_arrays.dat")});
  EXPECT_NE(nulls.out.find("starsLevel: 101 entries (null in the file)\n"), std::string::npos) << nulls.out;
}

TEST_F(SaveTool, CheckAcceptsWhatTheGameReadsAndRefusesTheRestWithTheReason) {
  // The stream header takes 17 bytes, with the major version starting at byte 9. Writing 2 there
  // gives the "version 2.0" expected below.
  const std::string setup = nrbf_test::readFixture("match_setup.dat");
  // Cut to 600 bytes, the file ends inside an array whose record starts at 566. Its type, id,
  // length and element type take 10 bytes, so the values start at 576 and 24 bytes are left of the
  // 404 that 101 four-byte numbers need. In the other altered copy, byte 17 is the first one after
  // the header, where a run of nulls cannot stand.
  const std::string fresh = nrbf_test::readFixture("player_fresh.dat");
  struct Case {
    const char* name;
    std::string path;
    int status;
    const char* message;  // part of the output (0) or of the error text (1)
  };
  // In the overlong case the first name alone has 1 << 20, or 1048576, characters. That is already
  // the whole limit, so the rest of the record takes the file over it.
  const std::vector<Case> cases = {
      {"save file", fixturePath("player_fresh.dat"), 0, "readable save record (PlayerData)"},
      {"statistics file", fixturePath("match_setup.dat"), 0, "readable match statistics record (MultiplayerMatchData)"},
      {"cut save file", writeFile("cut.dat", fresh.substr(0, 600)), 1,
       "not a readable record file: offset 566: array 4 of 101 Int32 needs 404 bytes, 24 are left"},
      {"save file with a bad byte", writeFile("bad.dat", fresh.substr(0, 17) + "\x0D" + fresh.substr(18)), 1,
       "not a readable record file: offset 17: a ObjectNullMultiple256 record cannot stand between objects"},
      {"statistics file with a wrong header", writeFile("header.dat", setup.substr(0, 9) + "\x02" + setup.substr(10)),
       1, "version 2.0"},
      {"statistics the game would not adopt", fixturePath("match_wins_only.dat"), 1,
       "match statistics record the game would not adopt: playerNames is null and matchesWins has 4 entries"},
      {"another class", fixturePath("graph_holder.dat"), 1,
       "holds a record of class \"SaveHolder\", neither a save record (PlayerData) nor match statistics"},
      {"a text file", writeFile("notes.txt", "level 1: 3 leaves\n"), 1,
       "not a readable record file: offset 0: the data does not start with a stream header"},
      {"an empty file", writeFile("empty.dat", ""), 1, "the data is empty"},
      // Well formed but longer than the game reads: check must not call it readable.
      {"statistics longer than the game reads",
       writeFile("long.dat", encodeMultiplayerMatchData(MultiplayerMatchData{
                                 std::vector<std::optional<std::string>>{std::string(1 << 20, 'A'), "Bo", "Cy", "Di"},
                                 std::vector<std::int32_t>{0, 0, 0, 0}, 0, 0})),
       1, "bytes long, more than the 1048576 allowed"},
      {"no file", (folder.path() / "missing.dat").string(), 1, "no such file"},
      {"a folder", folder.path().string(), 1, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto checked = runTool({"check", c.path});
    EXPECT_EQ(checked.status, c.status);
    const std::string& text = c.status == 0 ? checked.out : checked.err;
    // The path leads the message in both outcomes, on standard output or on the error stream.
    EXPECT_EQ(text.rfind(c.path + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    // Show refuses what check refuses, except a readable record the game would not adopt.
    const auto shown = runTool({"show", c.path});
    // match_wins_only.dat decodes, so show can print it and returns 0, although check returns 1
    // because the game would not adopt it.
    EXPECT_EQ(shown.status, c.path == fixturePath("match_wins_only.dat") ? 0 : c.status);
    // A refusal leaves the output empty and gives the same error text under both commands.
    if (shown.status != 0) {
      EXPECT_EQ(shown.out, "");
      EXPECT_EQ(shown.err, checked.err);
    }
  }
}

TEST_F(SaveTool, AnythingButShowOrCheckWithOneFileIsAUsageError) {
  // In turn: no command, no file, an unknown command, and one file too many. No a.dat is written
  // here, and the status is still 2 rather than 1, so the arguments are judged before a file is
  // opened.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"show"}, {"list", "a.dat"}, {"check", "a.dat", "b.dat"}}) {
    const auto result = runTool(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("usage: brindle save show FILE", 0), 0u) << result.err;
  }
}

TEST_F(SaveTool, RunsFromTheGamesCommandLine) {
  const auto shown = testing_support::runBrindle("save show " + fixturePath("match_setup.dat"));
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("  3: \"Di\"\n"), std::string::npos) << shown.out;

  // The first 100 bytes keep the header but lose most of the record. Only the start of the message
  // is compared, not the reason after it.
  const std::string damaged = writeFile("GameSav120.dat", nrbf_test::readFixture("player_fresh.dat").substr(0, 100));
  const auto checked = testing_support::runBrindle("--data-dir " + folder.path().string() + " save check " + damaged);
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.err.find(damaged + ": not a readable record file: "), std::string::npos) << checked.err;

  // The tool's usage status comes through as the exit status of the program.
  EXPECT_EQ(testing_support::runBrindle("save").status, 2);
}

}  // namespace
}  // namespace brindle

/*
 * Checks the encoder and decoder of MultiplayerMatchData against fixture bytes and against streams
 * put together by hand. A record must encode to exactly the bytes of its fixture and the fixture
 * must decode to the same record, so the two directions are tied to outside data and not only to
 * each other. Hand-built streams cover layouts and damage that the encoder does not produce. A
 * decode result is tested as a bool before it is dereferenced, and carries a message when it is
 * refused. Whether a decoded record can be used is a separate question, put to isUsableMatchData.
 */
#include "progress/nrbf/match_data_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nrbf_test_support.h"

namespace brindle {
namespace {

using nrbf_test::readFixture;
using nrbf_test::StreamBuilder;
using Names = std::vector<std::optional<std::string>>;

MultiplayerMatchData setupRecord() { return {Names{"Ann", "Bo", "Cy", "Di"}, std::vector<std::int32_t>(4, 0), 0, 0}; }

// The record of match_null_runs.dat: null runs of 1, 2, 3, 255 and 256 entries between an
// empty name, non-ASCII text and a name equal to an earlier one.
MultiplayerMatchData nullRunsRecord() {
  // The list ends up with 521 entries: five here, then 3, 1, 255, 1 and 256.
  Names names{std::nullopt, "Ann", std::nullopt, std::nullopt, ""};
  names.insert(names.end(), 3, std::nullopt);
  // Two-, three- and four-byte UTF-8 sequences stand together: 16 bytes for 8 characters, so a
  // length prefix that counted characters would not match the fixture.
  names.emplace_back("Zo\u00eb \u6771\u4eac \U0001F98A");
  // 255 is the longest run whose count fits in one byte; the 256 below needs the record with a
  // four-byte count.
  names.insert(names.end(), 255, std::nullopt);
  names.emplace_back("Ann");
  names.insert(names.end(), 256, std::nullopt);
  // Four wins beside 521 names: the codec does not tie the lengths of the two lists together.
  return {names, std::vector<std::int32_t>{1, 2, 0, 0}, 5, 0};
}

// Every fixture was written by the format's standard writer (see make_fixtures.cs).
TEST(MatchDataCodec, WritesExactlyWhatTheStandardWriterWrites) {
  struct Case {
    const char* fixture;
    MultiplayerMatchData record;
  };
  const std::vector<Case> cases = {
      {"match_setup.dat", setupRecord()},
      {"match_null_runs.dat", nullRunsRecord()},
      {"match_null_lists.dat", {std::nullopt, std::nullopt, 7, 3}},
      {"match_wins_only.dat", {std::nullopt, std::vector<std::int32_t>{1, 2, 0, 0}, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string expected = readFixture(c.fixture);
    EXPECT_EQ(encodeMultiplayerMatchData(c.record), expected);
    // Decodes the fixture and not the encoder's output, so the same mistake on both sides cannot
    // cancel out.
    const auto read = decodeMultiplayerMatchData(expected);
    // The assertion leaves the test here, because dereferencing a refused result below would have
    // no record to read.
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(*read, c.record);
  }
}

TEST(MatchDataCodec, ReadsAStringWrittenOnceAndReferencedAgain) {
  const auto read = decodeMultiplayerMatchData(readFixture("match_shared_name.dat"));
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ(read->playerNames, (Names{"Bo", "Cy", "Bo", std::nullopt}));
  // Written back, the two equal names are two strings of their own, never a reference.
  const std::string written = encodeMultiplayerMatchData(*read);
  // The expected ids run on in writing order: class 1, library 2, arrays 3 and 4, strings 5 to 7.
  // The lone missing name is a plain null record, not a run of one.
  EXPECT_EQ(written, StreamBuilder()
                         .header()
                         .library()
                         .classRecord(1, "MultiplayerMatchData", nrbf_test::matchDataMembers())
                         .reference(3)
                         .reference(4)
                         .int32(0)
                         .int32(0)
                         .byte(17)
                         .int32(3)
                         .int32(4)
                         .string(5, "Bo")
                         .string(6, "Cy")
                         .string(7, "Bo")
                         .null()
                         .int32Array(4, {0, 0, 0, 0})
                         .end()
                         .bytes());
  const auto again = decodeMultiplayerMatchData(written);
  ASSERT_TRUE(again) << again.message();
  EXPECT_EQ(*again, *read);
}

TEST(MatchDataCodec, KeepsEmptyAndMissingNamesApart) {
  // A missing name is nullopt and an empty one is "", and the two must still differ after a round
  // trip.
  const MultiplayerMatchData record{Names{"", std::nullopt, "", "Di"}, std::vector<std::int32_t>{0, 0, 0, 1}, 0, 0};
  const auto read = decodeMultiplayerMatchData(encodeMultiplayerMatchData(record));
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ(*read, record);
}

TEST(MatchDataCodec, WritesTextThatIsNotUtf8AsReplacementCharacters) {
  // The literal is split because a hex escape takes as many hex digits as follow: "\xffb" would be
  // read as one escape, swallowing the b.
  const MultiplayerMatchData record{Names{"A\xff"
                                          "b",
                                          "Bo", "Cy", "Di"},
                                    std::vector<std::int32_t>(4, 0), 0, 0};
  const auto read = decodeMultiplayerMatchData(encodeMultiplayerMatchData(record));
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ((*read->playerNames)[0],
            "A\ufffd"
            "b");
}

// Other writers may number the strings otherwise, put the arrays first, or order the
// members differently; the record is taken by member name.
TEST(MatchDataCodec, TakesMembersByNameWhateverTheLayout) {
  // The root is object 7 and the wins, array 30, come before the class, while the names, array 20,
  // follow it and are referred to ahead of their definition. Member values stand in declared
  // order: 2, reference 30, 6, reference 20. The names are "Ann", a reference to that string and a
  // run of two nulls, which fills the four places.
  const auto read = decodeMultiplayerMatchData(
      StreamBuilder()
          .header(7)
          .library(9, "Other")
          .byte(15)
          .int32(30)
          .int32(4)
          .byte(8)
          .int32(3)
          .int32(0)
          .int32(1)
          .int32(0)
          .classRecord(
              7, "MultiplayerMatchData",
              {{"activeMatchNumber", 0, 8}, {"matchesWins", 7, 8}, {"numberOfMatches", 0, 8}, {"playerNames", 6}}, 9)
          .int32(2)
          .reference(30)
          .int32(6)
          .reference(20)
          .byte(17)
          .int32(20)
          .int32(4)
          .string(100, "Ann")
          .reference(100)
          .byte(13)
          .byte(2)
          .end()
          .bytes());
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ(read->playerNames, (Names{"Ann", "Ann", std::nullopt, std::nullopt}));
  EXPECT_EQ(read->matchesWins, (std::vector<std::int32_t>{3, 0, 1, 0}));
  EXPECT_EQ(read->numberOfMatches, 6);
  EXPECT_EQ(read->activeMatchNumber, 2);
}

TEST(MatchDataCodec, AdoptsOnlyTwoListsOfFourEntries) {
  struct Case {
    const char* name;
    MultiplayerMatchData record;
    bool usable;
  };
  // Both lists must be present and hold four entries, but the entries themselves may be null:
  // Names(4) is four missing names and still usable.
  const std::vector<Case> cases = {
      {"setup", setupRecord(), true},
      {"four null names", {Names(4), std::vector<std::int32_t>(4, 0), 0, 0}, true},
      {"no name list", {std::nullopt, std::vector<std::int32_t>(4, 0), 0, 0}, false},
      {"no win list", {Names(4), std::nullopt, 0, 0}, false},
      {"three names", {Names(3), std::vector<std::int32_t>(4, 0), 0, 0}, false},
      {"five wins", {Names(4), std::vector<std::int32_t>(5, 0), 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isUsableMatchData(c.record), c.usable);
    if (!c.usable) {
      EXPECT_NE(describeUnusableMatchData(c.record).find("4 of each"), std::string::npos);
    }
  }
  // Both lists are at fault here, and the one message covers both, with a null list worded
  // differently from a short one.
  EXPECT_EQ(describeUnusableMatchData({Names(3), std::nullopt, 0, 0}),
            "playerNames has 3 entries and matchesWins is null; 4 of each are needed");
}

TEST(MatchDataCodec, RefusesMembersOfAnotherTypeAndHugeNameLists) {
  const auto wrongType = decodeMultiplayerMatchData(
      StreamBuilder()
          .header()
          .library()
          .classRecord(
              1, "MultiplayerMatchData",
              {{"playerNames", 7, 8}, {"matchesWins", 7, 8}, {"numberOfMatches", 0, 8}, {"activeMatchNumber", 0, 8}})
          .null()
          .null()
          .int32(0)
          .int32(0)
          .end()
          .bytes());
  // playerNames is declared with the type pair that matchesWins has. Its value is null, which
  // would fit any list, so the refusal has to come from the declared type.
  ASSERT_FALSE(wrongType);
  EXPECT_NE(wrongType.message().find("playerNames"), std::string::npos) << wrongType.message();

  // Five bytes of null run declare a list of a million names.
  const auto huge =
      decodeMultiplayerMatchData(nrbf_test::matchDataWithNameArray(1000000).byte(14).int32(1000000).end().bytes());
  // The run is exactly as long as the array, so the stream is consistent and it is the size alone
  // that is refused.
  ASSERT_FALSE(huge);
  EXPECT_NE(huge.message().find("1000000 entries"), std::string::npos) << huge.message();
}

}  // namespace
}  // namespace brindle

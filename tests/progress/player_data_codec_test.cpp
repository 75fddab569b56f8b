/*
 * Checks the player data codec from both sides: encoded records are compared byte for byte with
 * fixture files, and decoded ones are compared by value with records built here. Decoding is also
 * fed streams assembled record by record, so that layouts the encoder does not produce are
 * covered. Encoding keeps array lengths as they are given, while decoding fits both arrays to
 * kPlayerDataEntries slots and keeps the first level open.
 */
#include "progress/nrbf/player_data_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "nrbf_test_support.h"

namespace brindle {
namespace {

using nrbf_test::readFixture;
using nrbf_test::StreamBuilder;

std::vector<std::int32_t> zeros() { return std::vector<std::int32_t>(kPlayerDataEntries, 0); }

// Index 0 is level one. Winning it puts the stars in slot 0 but sets the finished mark in slot 1,
// so a mark in finishedLevel means the level is open to play.
PlayerData afterOneThreeLeafWinOfLevelOne() {
  PlayerData data = freshPlayerData();
  data.finishedLevel[1] = 1;
  data.starsLevel[0] = 3;
  return data;
}

// The fixtures were written by the format's standard writer (see the fixture README).
TEST(PlayerDataCodec, WritesExactlyWhatTheStandardWriterWrites) {
  // Whole files are compared, so a change in record order, object ids or the library name fails
  // here even if the decoder would still read the result.
  EXPECT_EQ(encodePlayerData(freshPlayerData()), readFixture("player_fresh.dat"));
  EXPECT_EQ(encodePlayerData(afterOneThreeLeafWinOfLevelOne()), readFixture("player_one_win.dat"));

  // The encoder must write these lengths unchanged: padding or cutting them to the slot count
  // would no longer match the fixture.
  PlayerData otherLengths{{1, 1, 1}, {}};
  for (int i = 0; i < 130; ++i) otherLengths.starsLevel.push_back(i % 4);
  EXPECT_EQ(encodePlayerData(otherLengths), readFixture("player_other_lengths.dat"));
}

TEST(PlayerDataCodec, ReadsTheStandardWritersFiles) {
  const auto fresh = decodePlayerData(readFixture("player_fresh.dat"));
  // Stops the test before the result is dereferenced, since a failed decode has no record to
  // compare.
  ASSERT_TRUE(fresh) << fresh.message();
  EXPECT_EQ(*fresh, freshPlayerData());

  const auto won = decodePlayerData(readFixture("player_one_win.dat"));
  ASSERT_TRUE(won) << won.message();
  EXPECT_EQ(*won, afterOneThreeLeafWinOfLevelOne());
}

TEST(PlayerDataCodec, FitsArraysOfOtherLengthsToTheLevelSlots) {
  const auto data = decodePlayerData(readFixture("player_other_lengths.dat"));  // 3 and 130 entries
  ASSERT_TRUE(data) << data.message();
  // The three stored marks stay and the slots after them are filled with zeros.
  std::vector<std::int32_t> finished = zeros();
  finished[0] = finished[1] = finished[2] = 1;
  std::vector<std::int32_t> stars = zeros();
  // Entries beyond the slot count are dropped. The pattern i % 4 gives slot 5 the value 1, so a
  // shifted copy would show.
  for (std::size_t i = 0; i < kPlayerDataEntries; ++i) stars[i] = static_cast<std::int32_t>(i % 4);
  EXPECT_EQ(data->finishedLevel, finished);
  EXPECT_EQ(data->starsLevel, stars);
}

TEST(PlayerDataCodec, NullOrEmptyArraysReadAsZerosWithLevelOneOpen) {
  std::vector<std::int32_t> levelOneOpen = zeros();
  levelOneOpen[0] = 1;
  // A null member and an array of length zero take different forms in the stream but must give the
  // same record.
  for (const std::string& bytes : {readFixture("player_null_arrays.dat"), nrbf_test::playerDataStream({}, {})}) {
    const auto data = decodePlayerData(bytes);
    ASSERT_TRUE(data) << data.message();
    EXPECT_EQ(data->finishedLevel, levelOneOpen);
    EXPECT_EQ(data->starsLevel, zeros());
  }
}

TEST(PlayerDataCodec, ReopensLevelOneWhenTheFileHasItLocked) {
  // Slot 0 is stored as 0 and must come back as 1, while slot 1 and the stars are kept as stored.
  const auto data = decodePlayerData(nrbf_test::playerDataStream({0, 1}, {2}));
  ASSERT_TRUE(data) << data.message();
  EXPECT_EQ(data->finishedLevel[0], 1);
  EXPECT_EQ(data->finishedLevel[1], 1);
  EXPECT_EQ(data->starsLevel[0], 2);
}

TEST(PlayerDataCodec, RoundTripsAFullRecord) {
  PlayerData data = freshPlayerData();
  for (std::size_t i = 0; i < 61; ++i) data.finishedLevel[i] = 1;
  // The stars run 0, 3, 2, 1 and repeat, so neighbouring slots differ and a misplaced entry is
  // noticed.
  for (std::size_t i = 0; i < 60; ++i) data.starsLevel[i] = static_cast<std::int32_t>((i * 7) % 4);
  data.starsLevel[100] = -5;  // kept as written, even where no level uses it
  const auto back = decodePlayerData(encodePlayerData(data));
  ASSERT_TRUE(back) << back.message();
  EXPECT_EQ(*back, data);
}

// Other writers may number objects differently, name another library, order the
// members otherwise, add members, use the general array record, or share one array.
TEST(PlayerDataCodec, TakesMembersByNameWhateverTheLayout) {
  // Both expected values are for index 1, the second slot, because the decoder may itself set
  // finishedLevel[0].
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t finishedLevelOne;
    std::int32_t starsLevelOne;
  };
  // References are resolved by id, not by the order of the arrays. In the first case finishedLevel
  // points to 40, holding {1, 0}, and starsLevel to 30, holding {1, 1}, so slot 1 reads 0 and 1.
  // The shared array {1, 2} gives 2 for both, which also shows that a finished value above 1 is
  // not reduced.
  const std::vector<Case> cases = {
      {"other ids and library name",
       StreamBuilder()
           .header(10)
           .library(20, "Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null")
           .classRecord(10, "PlayerData", nrbf_test::playerDataMembers(), 20)
           .reference(40)
           .reference(30)
           .int32Array(30, {1, 1})
           .int32Array(40, {1, 0})
           .end()
           .bytes(),
       0, 1},
      {"members swapped and an extra member",
       StreamBuilder()
           .header()
           .library()
           .classRecord(1, "PlayerData", {{"version", 0, 8}, {"starsLevel", 7, 8}, {"finishedLevel", 7, 8}})
           .int32(7)
           .reference(3)
           .reference(4)
           .int32Array(3, {2, 3})
           .int32Array(4, {1, 1})
           .end()
           .bytes(),
       1, 3},
      {"arrays before the class (backward references)",
       StreamBuilder()
           .header()
           .library()
           .int32Array(3, {1, 1})
           .int32Array(4, {3, 2})
           .classRecord(1, "PlayerData", nrbf_test::playerDataMembers())
           .reference(3)
           .reference(4)
           .end()
           .bytes(),
       1, 2},
      {"one array shared by both members",
       StreamBuilder()
           .header()
           .library()
           .classRecord(1, "PlayerData", nrbf_test::playerDataMembers())
           .reference(3)
           .reference(3)
           .int32Array(3, {1, 2})
           .end()
           .bytes(),
       2, 2},
      {"single-dimension BinaryArray records and a library before a reference",
       StreamBuilder()
           .header()
           .library()
           .classRecord(1, "PlayerData", nrbf_test::playerDataMembers())
           .library(5, "Unused")
           .reference(3)
           .reference(4)
           .byte(7)
           .int32(3)
           .byte(0)
           .int32(1)
           .int32(2)
           .byte(0)
           .byte(8)
           .int32(1)
           .int32(1)
           .byte(7)
           .int32(4)
           .byte(0)
           .int32(1)
           .int32(2)
           .byte(0)
           .byte(8)
           .int32(0)
           .int32(3)
           .end()
           .bytes(),
       1, 3},
      {"bytes after the end of the message", nrbf_test::playerDataStream({1, 1}, {2, 2}) + "junk", 1, 2},
  };
  for (const Case& c : cases) {
    // Names the layout in a failure message. A failed ASSERT below leaves the whole test, so later
    // layouts are then not tried.
    SCOPED_TRACE(c.name);
    const auto data = decodePlayerData(c.bytes);
    ASSERT_TRUE(data) << data.message();
    EXPECT_EQ(data->finishedLevel.size(), kPlayerDataEntries);
    EXPECT_EQ(data->starsLevel.size(), kPlayerDataEntries);
    EXPECT_EQ(data->finishedLevel[0], 1);
    EXPECT_EQ(data->finishedLevel[1], c.finishedLevelOne);
    EXPECT_EQ(data->starsLevel[1], c.starsLevelOne);
  }
}

}  // namespace
}  // namespace brindle

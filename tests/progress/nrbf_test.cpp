// The binary object format: the records the standard writer emits for our classes are
// read, what it never emits or what is damaged is refused, and writing gives its bytes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/nrbf_reader.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/nrbf/record_library.h"
#include "progress/nrbf/record_writer.h"

namespace {

using namespace brindle;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordWriter;

// Binary mode keeps line-end translation from altering the bytes. A file that cannot be opened
// gives an empty string, which then shows up as a failed comparison or a refused read.
std::string fixture(const char* name) {
  std::ifstream in(std::filesystem::path(BRINDLE_TEST_FIXTURES) / "nrbf" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The order matters: member values carry no names in the stream, so they must be written in the
// order of this table.
const std::array<nrbf::WrittenMember, 2> kPlayerMembers{{
    {"finishedLevel", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"starsLevel", BinaryType::PrimitiveArray, PrimitiveType::Int32},
}};

// A PlayerData stream up to its two member references; the caller writes the rest.
RecordWriter playerDataStart(std::int32_t firstId = 3, std::int32_t secondId = 4) {
  RecordWriter w;
  w.streamHeader(1);
  w.library(2, kRecordLibraryName);
  // The last argument is the id of the library defined just before; a class has to name a library
  // that is already in the stream.
  w.classWithMembersAndTypes(1, "PlayerData", kPlayerMembers, 2);
  w.memberReference(firstId);
  w.memberReference(secondId);
  return w;
}

// The start for streams whose next records are spelled out as raw bytes, for forms the tests do
// not get from RecordWriter. The header names object 1 as the root.
std::string headerAndLibrary() {
  RecordWriter w;
  w.streamHeader(1);
  w.library(2, kRecordLibraryName);
  return w.take();
}

TEST(NrbfWrite, PlayerRecordsAreTheStandardWritersBytes) {
  EXPECT_EQ(encodePlayerData(freshPlayerData()), fixture("player_fresh.dat"));
  PlayerData won = freshPlayerData();
  // The win leaves its three stars in entry 0 and sets the following entry of finishedLevel, so
  // the two arrays change at different indexes.
  won.finishedLevel[1] = 1;
  won.starsLevel[0] = 3;
  EXPECT_EQ(encodePlayerData(won), fixture("player_one_win.dat"));
}

TEST(NrbfWrite, MatchRecordIsTheStandardWritersBytes) {
  // The two counters are left at their defaults, which have to be zero for the bytes to match the
  // fixture.
  MultiplayerMatchData setup;
  setup.playerNames = std::vector<std::optional<std::string>>{"Ann", "Bo", "Cy", "Di"};
  setup.matchesWins = std::vector<std::int32_t>{0, 0, 0, 0};
  EXPECT_EQ(encodeMultiplayerMatchData(setup), fixture("match_setup.dat"));
}

TEST(NrbfRead, PlayerRecordsOfTheStandardWriterAreTakenByMemberName) {
  auto fresh = decodePlayerData(fixture("player_fresh.dat"));
  ASSERT_TRUE(fresh.ok()) << fresh.error();
  EXPECT_EQ(*fresh, freshPlayerData());

  // Null arrays read as zeros, with level 1 open.
  auto nulls = decodePlayerData(fixture("player_null_arrays.dat"));
  ASSERT_TRUE(nulls.ok()) << nulls.error();
  EXPECT_EQ(*nulls, freshPlayerData());

  // A 3-entry and a 130-entry array are padded and cut to 101 entries.
  auto other = decodePlayerData(fixture("player_other_lengths.dat"));
  ASSERT_TRUE(other.ok()) << other.error();
  // The sizes are asserted before any entry is read, since indexing past the end of a vector is
  // undefined.
  ASSERT_EQ(other->finishedLevel.size(), kPlayerDataEntries);
  ASSERT_EQ(other->starsLevel.size(), kPlayerDataEntries);
  // Entry 2 is the last one that came from the file's three, and entry 3 is the first one of
  // padding.
  EXPECT_EQ(other->finishedLevel[2], 1);
  EXPECT_EQ(other->finishedLevel[3], 0);
  // The long array holds i % 4 at index i, so a cut that dropped entries from the front, or
  // shifted them, would show up at once.
  for (std::size_t i = 0; i < kPlayerDataEntries; ++i) EXPECT_EQ(other->starsLevel[i], static_cast<int>(i % 4)) << i;
}

TEST(NrbfRead, EntryZeroIsOpenedAgainAndIdsAndLibraryNamesMayDiffer) {
  RecordWriter w;
  w.streamHeader(7);
  w.library(9, "SomeOtherGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
  w.classWithMembersAndTypes(7, "PlayerData", kPlayerMembers, 9);
  // finishedLevel refers to array 20 and starsLevel to array 11. A reader that paired arrays with
  // members by their order in the stream would swap the two.
  w.memberReference(20);
  w.memberReference(11);
  const std::vector<std::int32_t> closed{0, 1, 1}, stars{2, 3};
  w.int32Array(11, stars);  // a forward reference answered out of member order
  w.int32Array(20, closed);
  w.messageEnd();
  auto read = decodePlayerData(w.take());
  ASSERT_TRUE(read.ok()) << read.error();
  // The file has 0 here; the decoder sets entry 0 to 1 whatever was stored, and leaves the other
  // entries as they were.
  EXPECT_EQ(read->finishedLevel[0], 1);
  EXPECT_EQ(read->finishedLevel[2], 1);
  EXPECT_EQ(read->starsLevel[1], 3);
}

TEST(NrbfRead, EveryGraphTheStandardWriterMadeIsRead) {
  for (const char* name : {"graph_holder.dat", "graph_structs.dat", "match_null_lists.dat", "match_null_runs.dat",
                           "match_setup.dat", "match_shared_name.dat", "match_wins_only.dat"}) {
    auto graph = nrbf::readObjectGraph(fixture(name));
    EXPECT_TRUE(graph.ok()) << name << ": " << graph.error();
  }
}

TEST(NrbfRead, NullRunsKeepEveryEntryInItsPlace) {
  auto graph = nrbf::readObjectGraph(fixture("match_null_runs.dat"));
  ASSERT_TRUE(graph.ok()) << graph.error();
  const nrbf::ClassObject* root = graph->rootClass();
  ASSERT_NE(root, nullptr);
  // The member is taken by position: values follow the declared order, and playerNames comes first
  // in this fixture.
  const auto* names = graph->findAs<nrbf::ReferenceArray>(root->values[0].objectId);
  ASSERT_NE(names, nullptr);
  // The terms follow the texts: null and "Ann" make 2, two nulls and the empty name 3, three nulls
  // and the next text 4, 255 nulls and "Ann" 256, and the closing run another 256, in total 521.
  EXPECT_EQ(names->length, 2 + 3 + 4 + 256 + 256);
  std::vector<std::pair<std::int32_t, std::string>> texts;
  // Only entries with an object are listed, so each id can be looked up as a string; the nulls
  // show up as gaps between the indexes.
  for (auto [index, id] : names->entries) texts.emplace_back(index, graph->findAs<nrbf::StringObject>(id)->text);
  const std::vector<std::pair<std::int32_t, std::string>> expected{
      {1, "Ann"}, {4, ""}, {8, "Zo\u00eb \u6771\u4eac \U0001F98A"}, {264, "Ann"}};
  EXPECT_EQ(texts, expected);
}

TEST(NrbfRead, MatchRecordsKeepNullsAndSharedNames) {
  auto shared = decodeMultiplayerMatchData(fixture("match_shared_name.dat"));
  ASSERT_TRUE(shared.ok()) << shared.error();
  EXPECT_EQ((*shared->playerNames)[0], "Bo");
  EXPECT_EQ((*shared->playerNames)[2], "Bo");
  // The fourth name is null and stays apart from an empty string.
  EXPECT_FALSE((*shared->playerNames)[3].has_value());

  auto nullLists = decodeMultiplayerMatchData(fixture("match_null_lists.dat"));
  ASSERT_TRUE(nullLists.ok()) << nullLists.error();
  EXPECT_FALSE(nullLists->playerNames.has_value());
  EXPECT_EQ(nullLists->numberOfMatches, 7);
  EXPECT_EQ(nullLists->activeMatchNumber, 3);
  // Null lists are valid data for the decoder, so it succeeds; turning such a record down is left
  // to this separate check.
  EXPECT_FALSE(isUsableMatchData(*nullLists));
}

// The bytes are taken by value, so the caller's string stays unchanged and can serve several
// cases. `at` must lie inside the string.
std::string withByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST(NrbfRead, WhatTheStandardWriterNeverMakesOrWhatIsDamagedIsRefused) {
  const std::string good = fixture("player_one_win.dat");
  const std::vector<std::int32_t> entries(3, 1);

  // Array 4 is referred to but never written. References may point forward, so this can be known
  // only once the whole message has been read.
  RecordWriter missing = playerDataStart();
  missing.int32Array(3, entries);
  missing.messageEnd();

  RecordWriter wrongKind = playerDataStart();
  wrongKind.int32Array(3, entries);
  wrongKind.objectString(4, "not an array");
  wrongKind.messageEnd();

  // Array 4 is present as well, so the repeated id 3 is the only thing wrong.
  RecordWriter duplicate = playerDataStart();
  duplicate.int32Array(3, entries);
  duplicate.int32Array(3, entries);
  duplicate.int32Array(4, entries);
  duplicate.messageEnd();

  // Nothing refers to string 5 and both arrays are in order, so the text has to be checked even
  // when no member uses it.
  RecordWriter badText = playerDataStart();
  badText.int32Array(3, entries);
  badText.int32Array(4, entries);
  badText.objectString(5, "\xff\xfe");
  badText.messageEnd();

  // A string whose length takes six bytes.
  std::string longPrefix = headerAndLibrary() + std::string("\x06\x05\x00\x00\x00", 5) +
                           std::string("\x81\x80\x80\x80\x80\x01", 6) + "x\x0b";

  // A string array of 2 whose null run covers 3 entries.
  std::string nullRun = headerAndLibrary() + std::string("\x11\x01\x00\x00\x00\x02\x00\x00\x00", 9) +
                        std::string("\x0d\x03", 2) + "\x0b";

  // A jagged binary array, and an object array: the writer's forms for what we never save.
  std::string jagged = headerAndLibrary() + std::string("\x07\x01\x00\x00\x00\x01", 6) + "\x0b";
  // The explicit length is needed because the bytes contain zeros, and a string built from the
  // literal alone would end at the first one. The array has length 0, so it is refused for its
  // kind and not for its contents.
  std::string objectArray = headerAndLibrary() + std::string("\x10\x01\x00\x00\x00\x00\x00\x00\x00", 9) + "\x0b";

  // The header promises object 5 and the message ends at once, so every record is well formed and
  // only the root is lacking.
  RecordWriter rootMissing;
  rootMissing.streamHeader(5);
  rootMissing.messageEnd();

  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"header version 2.0", withByte(good, 13, 2)},
      {"minor version 1", withByte(good, 17, 1)},
      {"no stream header", good.substr(1)},
      {"reference to a missing object", missing.take()},
      {"reference to an object of another kind", wrongKind.take()},
      {"two objects with one id", duplicate.take()},
      {"invalid UTF-8", badText.take()},
      {"length prefix over 5 bytes", longPrefix},
      {"null run past the end of its array", nullRun},
      {"jagged binary array", jagged},
      {"object array", objectArray},
      {"root id that names no object", rootMissing.take()},
      {"no message end", good.substr(0, good.size() - 1)},
  };
  // EXPECT and not ASSERT, so one case that is wrongly accepted does not hide the results of those
  // after it.
  for (const Case& c : cases) {
    auto graph = nrbf::readObjectGraph(c.bytes);
    EXPECT_FALSE(graph.ok()) << c.what;
    EXPECT_FALSE(graph.error().empty()) << c.what;
  }
}

TEST(NrbfRead, EveryTruncationOfAGoodFileIsRefused) {
  for (const char* name : {"player_one_win.dat", "match_null_runs.dat", "graph_holder.dat"}) {
    const std::string good = fixture(name);
    // The loop stops one byte short of the full file, since the complete input is valid and would
    // be accepted.
    for (std::size_t length = 0; length < good.size(); ++length)
      EXPECT_FALSE(nrbf::readObjectGraph(good.substr(0, length)).ok()) << name << " cut to " << length;
  }
}

TEST(NrbfRead, LengthsPastTheInputAreRefusedBeforeAnythingIsAllocated) {
  // An int array claiming 2^31 - 1 entries in a 30-byte input, and a class claiming
  // 2^31 - 1 members.
  std::string hugeArray = headerAndLibrary() + std::string("\x0f\x01\x00\x00\x00\xff\xff\xff\x7f\x08", 10) + "\x0b";
  std::string hugeClass = headerAndLibrary() + std::string("\x05\x01\x00\x00\x00\x01X\xff\xff\xff\x7f", 11) + "\x0b";
  // The four FF bytes are the length -1. Taken as unsigned it would be a huge count, so the sign
  // has to be checked as well as the size.
  std::string negative = headerAndLibrary() + std::string("\x0f\x01\x00\x00\x00\xff\xff\xff\xff\x08", 10) + "\x0b";
  for (const std::string& bytes : {hugeArray, hugeClass, negative}) {
    auto graph = nrbf::readObjectGraph(bytes);
    EXPECT_FALSE(graph.ok());
    // A refusal that came from a failed allocation would mean that the claimed length had been
    // trusted; it has to be compared with the bytes left first.
    EXPECT_EQ(graph.error().find("out of memory"), std::string::npos) << graph.error();
  }
}

TEST(NrbfRead, AWrongRootClassIsNotAPlayerRecord) {
  auto read = decodePlayerData(fixture("match_setup.dat"));
  ASSERT_FALSE(read.ok());
  // The message has to name the class that was found, so that a mixed-up file can be recognised
  // from the error alone.
  EXPECT_NE(read.error().find("MultiplayerMatchData"), std::string::npos) << read.error();
}

}  // namespace

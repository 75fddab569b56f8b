/*
 * Tests the reader that turns an NRBF byte stream into an object graph, and runs the two record
 * decoders over the same kinds of input. The first tests feed it streams it must refuse, namely
 * damaged ones, cut ones and ones nested too deep, and check that the message gives the reason.
 * The last test walks graphs read from fixtures: from rootClass through metadataOf and memberIndex
 * to a member's value, then through the value's objectId and findAs to the object it refers to.
 * findAs hands back a pointer that is checked for null before each use.
 */
#include "progress/nrbf/nrbf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nrbf_test_support.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/player_data_codec.h"

namespace brindle {
namespace {

using nrbf_test::matchDataWithNameArray;
using nrbf_test::readFixture;
using nrbf_test::StreamBuilder;

// A PlayerData stream up to its two member values.
StreamBuilder playerDataStart() {
  // Ids 1 and 2 are taken by the class and the library, so the cases number their arrays from 3. A
  // caller must append two member values first, then the objects they refer to and the end record.
  return StreamBuilder().header().library().classRecord(1, "PlayerData", nrbf_test::playerDataMembers());
}

// Each case is a short stream with one thing wrong, and the reason must name that thing, so a
// refusal for some other cause fails the test. In the case without a message end, all objects are
// complete and the data stops where the next record type is due. In the null run case one name
// fills the first of four places, which leaves 3 for a run of 4.
TEST(NrbfReader, RefusesDamagedAndForeignStreamsSayingWhy) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the error text
  };
  // The lengths sit at the edges of what the reader accepts. 0x7FFFFFFF Int32 elements need 4 *
  // 2147483647 = 8589934588 bytes, more than 32 bits can count. The prefix FF FF FF FF 07 holds
  // four groups of 7 set bits and 3 more, which is 2^31-1: a valid number, but longer than the
  // data. With 0F as its last byte it holds 32 set bits and is over the limit. In the six-byte
  // prefix the fifth byte still announces another one.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"no stream header", StreamBuilder().byte(12).int32(2).text("x").end().bytes(),
       "does not start with a stream header"},
      {"header version 2.0", StreamBuilder().header(1, 2, 0).bytes(), "version 2.0"},
      {"header version 1.1", StreamBuilder().header(1, 1, 1).bytes(), "version 1.1"},
      {"no message end", playerDataStart().reference(3).reference(4).int32Array(3, {1}).int32Array(4, {0}).bytes(),
       "ends inside a record type"},
      {"huge array length",
       playerDataStart().reference(3).reference(4).byte(15).int32(3).int32(0x7FFFFFFF).byte(8).int32(1).end().bytes(),
       "needs 8589934588 bytes"},
      {"negative array length",
       playerDataStart().reference(3).reference(4).byte(15).int32(3).int32(-1).byte(8).end().bytes(), "is negative"},
      {"huge string length",
       StreamBuilder().header().byte(12).int32(2).raw("\xFF\xFF\xFF\xFF\x07").raw("BrindleGame").end().bytes(),
       "2147483647 bytes is longer than the"},
      {"length prefix of six bytes",
       StreamBuilder().header().byte(12).int32(2).raw("\x80\x80\x80\x80\x80\x01").end().bytes(), "longer than 5 bytes"},
      {"length over 2^31-1", StreamBuilder().header().byte(12).int32(2).raw("\xFF\xFF\xFF\xFF\x0F").end().bytes(),
       "over 2147483647"},
      {"huge member count",
       StreamBuilder().header().library().byte(5).int32(1).text("PlayerData").int32(0x40000000).end().bytes(),
       "more than the bytes left can hold"},
      {"class name not UTF-8", StreamBuilder().header().library().classRecord(1, "Player\xC0\xAF", {}).end().bytes(),
       "not valid UTF-8"},
      {"two objects with one id",
       playerDataStart().reference(3).reference(4).int32Array(3, {1}).int32Array(3, {0}).end().bytes(),
       "two objects have id 3"},
      {"two libraries with one id", StreamBuilder().header().library().library().end().bytes(),
       "two libraries have id 2"},
      {"two members with one name",
       StreamBuilder().header().library().classRecord(1, "PlayerData", {{"a", 0, 8}, {"a", 0, 8}}).end().bytes(),
       "two members named \"a\""},
      {"reference to a missing object", playerDataStart().reference(3).reference(4).int32Array(3, {1}).end().bytes(),
       "reference to object 4, which is not in the data"},
      {"reference to another kind of object",
       playerDataStart().reference(3).reference(4).int32Array(3, {1}).string(4, "zero").end().bytes(),
       "which is a string where an array of Int32 is declared"},
      {"array of another element type",
       playerDataStart()
           .reference(3)
           .reference(4)
           .int32Array(3, {1})
           .byte(15)
           .int32(4)
           .int32(1)
           .byte(9)
           .raw(std::string(8, '\0'))
           .end()
           .bytes(),
       "an array of Int64 where an array of Int32 is declared"},
      {"root id names no object", StreamBuilder().header(9).library().int32Array(3, {1}).end().bytes(),
       "the root object 9 is not in the data"},
      {"class of an undefined library",
       StreamBuilder().header().library().classRecord(1, "PlayerData", {}, 7).end().bytes(),
       "belongs to library 7, which has not been defined"},
      {"ClassWithId without its class", StreamBuilder().header().library().byte(1).int32(1).int32(5).end().bytes(),
       "which is no class read before it"},
      {"null run past the end of its array", matchDataWithNameArray(4).string(5, "Ann").byte(13).byte(4).end().bytes(),
       "a run of 4 nulls passes the end of array 3 (3 entries left)"},
      {"unknown record type", StreamBuilder().header().byte(0x30).end().bytes(), "unknown record type 48"},
      {"typed primitive record", StreamBuilder().header().byte(8).byte(8).int32(1).end().bytes(),
       "MemberPrimitiveTyped records are not read"},
      {"class without member types",
       StreamBuilder().header().library().byte(3).int32(1).text("PlayerData").int32(0).int32(2).end().bytes(),
       "ClassWithMembers records are not read"},
      {"jagged array",
       StreamBuilder().header().byte(7).int32(1).byte(1).int32(1).int32(1).byte(0).byte(8).int32(0).end().bytes(),
       "shape Jagged"},
      {"message end as a member value", playerDataStart().end().bytes(), "cannot stand as the value of a member"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto graph = nrbf::readObjectGraph(c.bytes);
    ASSERT_FALSE(graph);
    // Only a part of the message is compared, so its wording around the reason may change without
    // touching the table.
    EXPECT_NE(graph.message().find(c.reason), std::string::npos) << graph.message();
    // Both decoders get the same bytes, since damage must not come out as a record of either
    // class.
    EXPECT_FALSE(decodePlayerData(c.bytes));
    EXPECT_FALSE(decodeMultiplayerMatchData(c.bytes));
  }
}

TEST(NrbfReader, RefusesEveryTruncationOfAValidFile) {
  for (const char* fixture : {"player_fresh.dat", "match_null_runs.dat", "graph_holder.dat", "graph_structs.dat"}) {
    SCOPED_TRACE(fixture);
    const std::string bytes = readFixture(fixture);
    // The whole file has to read first; otherwise the refusals below would prove nothing about the
    // cuts.
    ASSERT_TRUE(nrbf::readObjectGraph(bytes)) << nrbf::readObjectGraph(bytes).message();
    // Each proper prefix is tried, from no bytes up to all but the last one, so a stream that
    // lacks only its final byte must be refused too.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      const auto graph = nrbf::readObjectGraph(std::string_view(bytes).substr(0, size));
      ASSERT_FALSE(graph) << "cut at " << size;
      EXPECT_FALSE(graph.message().empty());
    }
  }
}

TEST(NrbfReader, NestsInlineClassesOnlySoDeep) {
  const auto nested = [&](int depth) {
    StreamBuilder stream;
    stream.header().library();
    for (int i = 1; i <= depth; ++i) {
      // Each class has a single member whose value is the next class record, written in place, and
      // the null after the loop ends the chain. The member's type is given by a class name and a
      // library id, which classRecord cannot write because its Member holds one extra byte at
      // most, so the record is spelled out here.
      stream.byte(5).int32(i).text("Node").int32(1).text("child").byte(4).text("Node").int32(2).int32(2);
    }
    return stream.null().end().bytes();
  };
  // Depth 33 is the root with 32 classes inside it, the deepest that is read; 34 puts one more
  // inside and is refused.
  EXPECT_TRUE(nrbf::readObjectGraph(nested(33))) << nrbf::readObjectGraph(nested(33)).message();
  const auto tooDeep = nrbf::readObjectGraph(nested(34));
  ASSERT_FALSE(tooDeep);
  EXPECT_NE(tooDeep.message().find("nested more than 32 deep"), std::string::npos) << tooDeep.message();
}

TEST(NrbfReader, RecordsOfOneFileAreNotTakenForTheOther) {
  // Both fixtures are well formed, so the refusal rests on the class name of the root object.
  const auto asPlayer = decodePlayerData(readFixture("match_setup.dat"));
  ASSERT_FALSE(asPlayer);
  EXPECT_EQ(asPlayer.message(), "the root object is of class \"MultiplayerMatchData\", not \"PlayerData\"");
  const auto asMatch = decodeMultiplayerMatchData(readFixture("player_fresh.dat"));
  ASSERT_FALSE(asMatch);
  EXPECT_EQ(asMatch.message(), "the root object is of class \"PlayerData\", not \"MultiplayerMatchData\"");
  // The header names array 3 as the root, so the graph can be read but has no class instance at
  // its root.
  const auto arrayRoot = decodePlayerData(StreamBuilder().header(3).int32Array(3, {1}).end().bytes());
  ASSERT_FALSE(arrayRoot);
  EXPECT_EQ(arrayRoot.message(), "the root object is not a class instance");
  // finishedLevel is declared as a single Int32 and given one, so the stream agrees with itself.
  // What is refused is the difference from the array that the record needs.
  const auto wrongMemberType =
      decodePlayerData(StreamBuilder()
                           .header()
                           .library()
                           .classRecord(1, "PlayerData", {{"finishedLevel", 0, 8}, {"starsLevel", 7, 8}})
                           .int32(1)
                           .null()
                           .end()
                           .bytes());
  ASSERT_FALSE(wrongMemberType);
  EXPECT_NE(wrongMemberType.message().find("member \"finishedLevel\" of class \"PlayerData\" is Int32"),
            std::string::npos)
      << wrongMemberType.message();
}

// Files of the standard writer with the shapes it uses beyond the two records: one
// object referred to twice, arrays of class instances with nulls, a system class, structs
// written inline and ClassWithId records that reuse a class's members.
TEST(NrbfReader, ReadsTheStandardWritersObjectGraphs) {
  const auto holder = nrbf::readObjectGraph(readFixture("graph_holder.dat"));
  ASSERT_TRUE(holder) << holder.message();
  const nrbf::ClassObject* root = holder->rootClass();
  ASSERT_NE(root, nullptr);
  const nrbf::ClassMetadata& rootClass = holder->metadataOf(*root);
  EXPECT_EQ(rootClass.name, "SaveHolder");
  // The name must be a member of the root class, because the index is dereferenced without a
  // check. The value is returned as a copy.
  const auto value = [&](const char* member) { return root->values[*rootClass.memberIndex(member)]; };
  ASSERT_EQ(value("first").kind, nrbf::Value::Kind::Reference);
  // Equal ids mean that both members lead to one and the same object, not to two objects with
  // equal contents.
  EXPECT_EQ(value("first").objectId, value("second").objectId);
  const auto* first = holder->findAs<nrbf::ClassObject>(value("first").objectId);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(holder->metadataOf(*first).name, "PlayerData");
  const auto* all = holder->findAs<nrbf::ReferenceArray>(value("all").objectId);
  ASSERT_NE(all, nullptr);
  // The array is kept sparse: length counts the nulls too, while entries holds pairs of index and
  // object id for the places that are filled. Here places 0 and 2 are filled, and place 1 is null
  // and has no pair.
  EXPECT_EQ(all->length, 3);
  ASSERT_EQ(all->entries.size(), 2u);
  EXPECT_EQ(all->entries[0].first, 0);
  EXPECT_EQ(all->entries[0].second, value("first").objectId);
  EXPECT_EQ(all->entries[1].first, 2);
  const auto* counts = holder->findAs<nrbf::ClassObject>(value("counts").objectId);
  ASSERT_NE(counts, nullptr);
  EXPECT_FALSE(holder->metadataOf(*counts).libraryId) << "a system class names no library";

  const auto structs = nrbf::readObjectGraph(readFixture("graph_structs.dat"));
  ASSERT_TRUE(structs) << structs.message();
  const nrbf::ClassObject* book = structs->rootClass();
  ASSERT_NE(book, nullptr);
  const nrbf::ClassMetadata& bookClass = structs->metadataOf(*book);
  // The struct is written inline, yet it is reached through an object id like any referenced
  // object.
  const auto* best = structs->findAs<nrbf::ClassObject>(book->values[*bookClass.memberIndex("best")].objectId);
  ASSERT_NE(best, nullptr);
  const nrbf::ClassMetadata& leafClass = structs->metadataOf(*best);
  EXPECT_EQ(best->values[*leafClass.memberIndex("level")].asInt32(), 7);
  EXPECT_EQ(best->values[*leafClass.memberIndex("stars")].asInt32(), 3);
  const auto* leaves = structs->findAs<nrbf::ReferenceArray>(book->values[*bookClass.memberIndex("leaves")].objectId);
  ASSERT_NE(leaves, nullptr);
  ASSERT_EQ(leaves->entries.size(), 2u);
  const auto* second = structs->findAs<nrbf::ClassObject>(leaves->entries[1].second);
  ASSERT_NE(second, nullptr);
  // The addresses are compared, not the contents: both instances must share one metadata object.
  // That is also why an index taken from leafClass is valid for the second instance below.
  EXPECT_EQ(&structs->metadataOf(*second), &leafClass) << "ClassWithId reuses the members read before";
  EXPECT_EQ(second->values[*leafClass.memberIndex("level")].asInt32(), 2);
  // A string member holds an object id as well, and its text lives in a StringObject of its own.
  const auto* title = structs->findAs<nrbf::StringObject>(book->values[*bookClass.memberIndex("title")].objectId);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "best");
}

}  // namespace
}  // namespace brindle

/*
 * Supplies fixture bytes and a chainable builder that appends NRBF records to a buffer in the
 * order of the calls. A whole stream is a header, a library, a class record, its member values,
 * the objects these refer to and an end record. The builder checks neither this order nor ids or
 * counts, which lets tests make broken streams with the same calls. By default the root is object
 * 1 and the library 2, and the helpers at the end number their arrays from 3.
 */
#pragma once
// Fixture files and a byte-level builder for hand-made streams. The builder shares no code
// with the writer under test, so a fault in one is not hidden by the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::nrbf_test {

inline std::string readFixture(const std::string& name) {
  const std::string path = std::string(BRINDLE_TEST_FIXTURES) + "/nrbf/" + name;
  std::ifstream in(path, std::ios::binary);
  // A missing file marks the test as failed but does not stop it: the caller goes on with an empty
  // string.
  if (!in) ADD_FAILURE() << "missing fixture " << path;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline constexpr std::string_view kLibraryName = "BrindleGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The two type numbers work as a pair: 0 with 8 declares an Int32 and 7 with 8 an array of Int32,
// while 6, for strings, has no extra byte.
struct Member {
  std::string name;
  std::uint8_t binaryType;
  int additional = -1;  // primitive type byte, or -1 for none
};

class StreamBuilder {
 public:
  StreamBuilder& byte(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
  }
  StreamBuilder& int32(std::int32_t value) {
    // Lowest byte first; 258 becomes 02 01 00 00. The value is made unsigned before the shift, so
    // -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  StreamBuilder& raw(std::string_view data) {
    bytes_.append(data);
    return *this;
  }
  StreamBuilder& text(std::string_view value) {  // length-prefixed
    std::uint32_t length = static_cast<std::uint32_t>(value.size());
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // becomes AC 02. The loop body runs at least once, so empty text still gets its zero byte.
    do {
      const std::uint8_t low = length & 0x7F;
      length >>= 7;
      byte(length ? (low | 0x80) : low);
    } while (length);
    return raw(value);
  }
  StreamBuilder& header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
    return byte(0).int32(rootId).int32(-1).int32(major).int32(minor);
  }
  StreamBuilder& library(std::int32_t id = 2, std::string_view name = kLibraryName) {
    return byte(12).int32(id).text(name);
  }
  // ClassWithMembersAndTypes up to its library id; the member values follow.
  StreamBuilder& classRecord(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                             std::int32_t libraryId = 2) {
    byte(5).int32(id).text(name).int32(static_cast<std::int32_t>(members.size()));
    // Names, types and extra bytes are three separate lists in the record, hence three passes. A
    // member without an extra byte leaves no gap in the last one.
    for (const Member& member : members) text(member.name);
    for (const Member& member : members) byte(member.binaryType);
    for (const Member& member : members) {
      if (member.additional >= 0) byte(static_cast<std::uint8_t>(member.additional));
    }
    return int32(libraryId);
  }
  StreamBuilder& reference(std::int32_t id) { return byte(9).int32(id); }
  StreamBuilder& null() { return byte(10); }
  StreamBuilder& string(std::int32_t id, std::string_view value) { return byte(6).int32(id).text(value); }
  StreamBuilder& int32Array(std::int32_t id, std::initializer_list<std::int32_t> values) {
    byte(15).int32(id).int32(static_cast<std::int32_t>(values.size())).byte(8);
    for (const std::int32_t value : values) int32(value);
    return *this;
  }
  StreamBuilder& end() { return byte(11); }

  // The reference points into the builder, so after a chain on a temporary it must be used or
  // copied within the same expression.
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

inline std::vector<Member> playerDataMembers() { return {{"finishedLevel", 7, 8}, {"starsLevel", 7, 8}}; }

inline std::vector<Member> matchDataMembers() {
  return {{"playerNames", 6}, {"matchesWins", 7, 8}, {"numberOfMatches", 0, 8}, {"activeMatchNumber", 0, 8}};
}

// A MultiplayerMatchData stream up to its name array's records: the array holds `length` names.
inline StreamBuilder matchDataWithNameArray(std::int32_t length) {
  // The win list is null, which leaves array 3 as the only object still to be filled. The caller
  // adds the name records and the end.
  return StreamBuilder()
      .header()
      .library()
      .classRecord(1, "MultiplayerMatchData", matchDataMembers())
      .reference(3)
      .null()
      .int32(0)
      .int32(0)
      .byte(17)
      .int32(3)
      .int32(length);
}

// A PlayerData stream whose two arrays are the given ones.
inline std::string playerDataStream(std::initializer_list<std::int32_t> finished,
                                    std::initializer_list<std::int32_t> stars) {
  return StreamBuilder()
      .header()
      .library()
      .classRecord(1, "PlayerData", playerDataMembers())
      .reference(3)
      .reference(4)
      .int32Array(3, finished)
      .int32Array(4, stars)
      .end()
      .bytes();
}

}  // namespace brindle::nrbf_test

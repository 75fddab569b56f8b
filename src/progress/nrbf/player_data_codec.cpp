/*
 * Turns a PlayerData into one binary record stream and back. Encoding writes the class record
 * first, with two references in place of its arrays, and then the arrays under the ids those
 * references name. Decoding parses the bytes into an object graph, finds the arrays through their
 * member names and fits them to the fixed entry count, so it does not rely on the ids or order
 * used for writing.
 */
#include "progress/nrbf/player_data_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "progress/nrbf/class_members.h"
#include "progress/nrbf/nrbf_reader.h"
#include "progress/nrbf/record_library.h"
#include "progress/nrbf/record_writer.h"

namespace brindle {
namespace {

// The ids the standard writer gives: the root first, then the library, then the arrays
// in member order.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFinishedLevelId = 3;
constexpr std::int32_t kStarsLevelId = 4;

// An array of 50 fills entries 0 to 49 and leaves 50 to 100 at zero; one of 120 loses its last 19.
// The cast of the length is sound because the reader refuses negative counts.
std::vector<std::int32_t> fitToEntries(const nrbf::PrimitiveArray* array) {
  std::vector<std::int32_t> entries(kPlayerDataEntries, 0);
  if (!array) return entries;
  const std::size_t kept = std::min(entries.size(), static_cast<std::size_t>(array->length));
  for (std::size_t i = 0; i < kept; ++i) entries[i] = array->int32At(i);
  return entries;
}

}  // namespace

std::string encodePlayerData(const PlayerData& data) {
  const std::array<nrbf::WrittenMember, 2> members{{
      {"finishedLevel", nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32},
      {"starsLevel", nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32},
  }};
  nrbf::RecordWriter writer;
  writer.streamHeader(kRootId);
  writer.library(kLibraryId, kRecordLibraryName);
  writer.classWithMembersAndTypes(kRootId, "PlayerData", members, kLibraryId);
  // Member values carry no names in the stream, so these references must follow the order of the
  // members array. Both point forward, to the arrays written next.
  writer.memberReference(kFinishedLevelId);
  writer.memberReference(kStarsLevelId);
  writer.int32Array(kFinishedLevelId, data.finishedLevel);
  writer.int32Array(kStarsLevelId, data.starsLevel);
  writer.messageEnd();
  return writer.take();
}

eng::Result<PlayerData> decodePlayerData(std::string_view bytes) {
  const auto graph = nrbf::readObjectGraph(bytes);
  if (!graph) return graph.error();
  const auto root = nrbf::rootOfClass(*graph, "PlayerData");
  if (!root) return root.error();
  const nrbf::ClassMembers members(*graph, **root);
  const auto finishedLevel = members.int32Array("finishedLevel");
  if (!finishedLevel) return finishedLevel.error();
  const auto starsLevel = members.int32Array("starsLevel");
  if (!starsLevel) return starsLevel.error();

  PlayerData data{fitToEntries(*finishedLevel), fitToEntries(*starsLevel)};
  // Set after fitting, when entry 0 exists even if the stream held a null or empty array.
  data.finishedLevel[0] = 1;
  return data;
}

}  // namespace brindle

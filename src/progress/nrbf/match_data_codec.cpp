#include "progress/nrbf/match_data_codec.h"

#include <array>
#include <cstdint>

#include "progress/nrbf/class_members.h"
#include "progress/nrbf/nrbf_reader.h"
#include "progress/nrbf/record_library.h"
#include "progress/nrbf/record_writer.h"
#include "progress/nrbf/utf8.h"

namespace brindle {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// Null runs let five bytes declare two billion names, each of which would take a slot
// in memory; a match has four players, so a list far longer than that is refused.
constexpr std::size_t kMaxNameEntries = 4096;

void writeNames(nrbf::RecordWriter& writer, std::int32_t arrayId, std::int32_t& nextId,
                const std::vector<std::optional<std::string>>& names) {
  writer.stringArrayStart(arrayId, static_cast<std::int32_t>(names.size()));
  std::int32_t nulls = 0;
  for (const auto& name : names) {
    if (!name) {
      ++nulls;
      continue;
    }
    writer.nullRun(nulls);
    nulls = 0;
    // Equal texts still get a string of their own each: they are separate values to the
    // statistics, and the standard writer only shares a string object written twice.
    writer.objectString(nextId++, toValidUtf8(*name));
  }
  writer.nullRun(nulls);
}

}  // namespace

std::string encodeMultiplayerMatchData(const MultiplayerMatchData& data) {
  const std::array<nrbf::WrittenMember, 4> members{{
      {"playerNames", nrbf::BinaryType::StringArray},
      {"matchesWins", nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32},
      {"numberOfMatches", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32},
      {"activeMatchNumber", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32},
  }};
  nrbf::RecordWriter writer;
  writer.streamHeader(kRootId);
  writer.library(kLibraryId, kRecordLibraryName);
  writer.classWithMembersAndTypes(kRootId, "MultiplayerMatchData", members, kLibraryId);

  // Ids go out in order of first appearance: the arrays as their members are written,
  // the names as the name array is written after the root.
  std::int32_t nextId = kLibraryId + 1;
  const std::int32_t namesId = data.playerNames ? nextId++ : 0;
  const std::int32_t winsId = data.matchesWins ? nextId++ : 0;
  if (data.playerNames)
    writer.memberReference(namesId);
  else
    writer.objectNull();
  if (data.matchesWins)
    writer.memberReference(winsId);
  else
    writer.objectNull();
  writer.int32(data.numberOfMatches);
  writer.int32(data.activeMatchNumber);

  if (data.playerNames) writeNames(writer, namesId, nextId, *data.playerNames);
  if (data.matchesWins) writer.int32Array(winsId, *data.matchesWins);
  writer.messageEnd();
  return writer.take();
}

eng::Result<MultiplayerMatchData> decodeMultiplayerMatchData(std::string_view bytes) {
  const auto graph = nrbf::readObjectGraph(bytes);
  if (!graph) return graph.error();
  const auto root = nrbf::rootOfClass(*graph, "MultiplayerMatchData");
  if (!root) return root.error();
  const nrbf::ClassMembers members(*graph, **root);
  const auto names = members.stringArray("playerNames");
  if (!names) return names.error();
  const auto wins = members.int32Array("matchesWins");
  if (!wins) return wins.error();
  const auto numberOfMatches = members.int32("numberOfMatches");
  if (!numberOfMatches) return numberOfMatches.error();
  const auto activeMatchNumber = members.int32("activeMatchNumber");
  if (!activeMatchNumber) return activeMatchNumber.error();

  MultiplayerMatchData data;
  if (const nrbf::ReferenceArray* array = *names) {
    if (static_cast<std::size_t>(array->length) > kMaxNameEntries) {
      return eng::Error{"playerNames declares " + std::to_string(array->length) + " entries; at most " +
                        std::to_string(kMaxNameEntries) + " are read"};
    }
    auto& list = data.playerNames.emplace(static_cast<std::size_t>(array->length));
    for (const auto& [index, stringId] : array->entries) {
      list[static_cast<std::size_t>(index)] = graph->findAs<nrbf::StringObject>(stringId)->text;
    }
  }
  if (const nrbf::PrimitiveArray* array = *wins) {
    auto& list = data.matchesWins.emplace(static_cast<std::size_t>(array->length));
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = array->int32At(i);
  }
  data.numberOfMatches = *numberOfMatches;
  data.activeMatchNumber = *activeMatchNumber;
  return data;
}

bool isUsableMatchData(const MultiplayerMatchData& data) {
  return data.playerNames && data.playerNames->size() == kMatchPlayerSlots && data.matchesWins &&
         data.matchesWins->size() == kMatchPlayerSlots;
}

std::string describeUnusableMatchData(const MultiplayerMatchData& data) {
  const auto describe = [](const char* name, const auto& list) {
    return std::string(name) + (list ? " has " + std::to_string(list->size()) + " entries" : " is null");
  };
  return describe("playerNames", data.playerNames) + " and " + describe("matchesWins", data.matchesWins) + "; " +
         std::to_string(kMatchPlayerSlots) + " of each are needed";
}

}  // namespace brindle

/*
 * Finds out which kind of record a file holds, then prints it or judges it. The bytes pass through
 * a size-limited read, the object graph and the decoder chosen by the root's class name; the first
 * stage to fail writes its reason to the error stream and ends with 1. What is printed comes from
 * the decoded record, while the graph supplies the class name and the array lengths the file
 * itself held.
 */
#include "progress/save_tool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string_view>

#include "platform/storage/atomic_file.h"
#include "progress/nrbf/class_members.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/nrbf_reader.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/record_file.h"

namespace brindle {
namespace {

constexpr std::size_t kEntriesPerRow = 10;

constexpr std::string_view kUsage =
    "usage: brindle save show FILE     print the record in FILE\n"
    "       brindle save check FILE    exit 0 if the game can read FILE, else 1 with the reason\n";

enum class Command { Show, Check };

// Keeps a name on one line and its ends visible by escaping quotes, backslashes and control
// characters. Bytes from 0x80 up pass through unchanged, so UTF-8 names stay readable.
std::string quotedName(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a byte of a UTF-8 sequence would be negative, fall below 0x20 and be
    // escaped by mistake.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Room for four characters and the terminator: byte 0x07 becomes \x07.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Each row is labelled with the index of its first entry: 25 entries give rows 0, 10 and 20, the
// last with five values.
void printEntryRows(std::ostream& out, const std::vector<std::int32_t>& entries) {
  for (std::size_t row = 0; row < entries.size(); row += kEntriesPerRow) {
    char label[32];
    std::snprintf(label, sizeof label, "  %5zu:", row);
    out << label;
    for (std::size_t i = row; i < entries.size() && i < row + kEntriesPerRow; ++i) out << ' ' << entries[i];
    out << '\n';
  }
}

// The length an array has in the file, for the lines that show what the game made of it.
std::string heldInFile(const nrbf::ObjectGraph& graph, std::string_view member) {
  // Dereferences the root class unchecked, so the graph must have one; runCommand gets here only
  // after reading the name "PlayerData" from it.
  const nrbf::ClassMembers members(graph, *graph.rootClass());
  const auto array = members.int32Array(member);
  // Two different tests: the first is for a member that cannot be had as an int32 array, which
  // adds no note, the second for an array stored as null.
  if (!array) return {};
  if (!*array) return " (null in the file)";
  if (static_cast<std::size_t>((*array)->length) == kPlayerDataEntries) return {};
  return " (the file holds " + std::to_string((*array)->length) + ")";
}

void showPlayerData(std::ostream& out, const PlayerData& data, const nrbf::ObjectGraph& graph) {
  out << "save record (PlayerData), as the game reads it\n";
  out << "finishedLevel: " << data.finishedLevel.size() << " entries" << heldInFile(graph, "finishedLevel") << '\n';
  printEntryRows(out, data.finishedLevel);
  out << "starsLevel: " << data.starsLevel.size() << " entries" << heldInFile(graph, "starsLevel") << '\n';
  printEntryRows(out, data.starsLevel);
  // Counts entries that are exactly 1, so a flag of 2 shows in the rows but not in this total.
  const auto open = std::count(data.finishedLevel.begin(), data.finishedLevel.end(), 1);
  // The 64-bit start value makes accumulate add in 64 bits; a plain 0 would add in int.
  const auto leaves = std::accumulate(data.starsLevel.begin(), data.starsLevel.end(), std::int64_t{0});
  out << "levels open: " << open << ", leaves: " << leaves << '\n';
}

void showMatchData(std::ostream& out, const MultiplayerMatchData& data) {
  out << "match statistics record (MultiplayerMatchData)\n";
  if (data.playerNames) {
    out << "playerNames: " << data.playerNames->size() << " entries\n";
    for (std::size_t i = 0; i < data.playerNames->size(); ++i) {
      // A single name can be null although the list is there. The quotes tell a player called
      // "null" from a missing name.
      const auto& name = (*data.playerNames)[i];
      out << "  " << i << ": " << (name ? quotedName(*name) : std::string("null")) << '\n';
    }
  } else {
    out << "playerNames: null\n";
  }
  if (data.matchesWins) {
    out << "matchesWins: " << data.matchesWins->size() << " entries\n";
    printEntryRows(out, *data.matchesWins);
  } else {
    out << "matchesWins: null\n";
  }
  out << "numberOfMatches: " << data.numberOfMatches << '\n';
  out << "activeMatchNumber: " << data.activeMatchNumber << '\n';
  // Show only mentions this and still ends with 0; check turns the same verdict into exit code 1.
  if (!isUsableMatchData(data))
    out << "the game would not adopt this record: " << describeUnusableMatchData(data) << '\n';
}

int fail(std::ostream& err, const std::string& path, const std::string& reason) {
  err << path << ": " << reason << '\n';
  return 1;
}

int runCommand(Command command, const std::string& path, std::ostream& out, std::ostream& err) {
  const auto bytes = readRecordFile(path);
  if (!bytes) return fail(err, path, bytes.message());
  const auto graph = nrbf::readObjectGraph(*bytes);
  if (!graph) return fail(err, path, "not a readable record file: " + graph.message());
  const nrbf::ClassObject* root = graph->rootClass();
  // Stays empty when the root is no class instance, so neither branch below matches and the final
  // message explains why.
  const std::string rootClass = root ? graph->metadataOf(*root).name : std::string();

  if (rootClass == "PlayerData") {
    // Decodes from the bytes again: a graph that reads well may still not make a valid save
    // record.
    const auto data = decodePlayerData(*bytes);
    if (!data) return fail(err, path, "not a readable save record: " + data.message());
    if (command == Command::Show) {
      showPlayerData(out, *data, *graph);
    } else {
      out << path << ": readable save record (PlayerData)\n";
    }
    return 0;
  }
  if (rootClass == "MultiplayerMatchData") {
    const auto data = decodeMultiplayerMatchData(*bytes);
    if (!data) return fail(err, path, "not a readable match statistics record: " + data.message());
    if (command == Command::Show) {
      showMatchData(out, *data);
      return 0;
    }
    // Decoding is not enough for check, because the game also turns down a match record that
    // decodes but is not usable.
    if (!isUsableMatchData(*data)) {
      return fail(err, path, "match statistics record the game would not adopt: " + describeUnusableMatchData(*data));
    }
    out << path << ": readable match statistics record (MultiplayerMatchData)\n";
    return 0;
  }
  const std::string holds = root ? "a record of class \"" + rootClass + "\"" : "no class instance at its root";
  return fail(
      err, path,
      "holds " + holds + ", neither a save record (PlayerData) nor match statistics " + "(MultiplayerMatchData)");
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The count is tested first, so args[0] is not read from an empty list. Past this point a word
  // other than "show" can only be "check".
  if (args.size() != 2 || (args[0] != "show" && args[0] != "check")) {
    err << kUsage;
    return 2;
  }
  return runCommand(args[0] == "show" ? Command::Show : Command::Check, args[1], out, err);
}

}  // namespace brindle

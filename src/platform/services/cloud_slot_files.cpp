/*
 * Finds the copies of a save slot in a folder, reads and writes the metadata beside them, and
 * decides which copy to use. findSlotCopies pairs each data file with the metadata file of the
 * same suffix; chooseCopy starts from the longest-played copy and lets those without metadata
 * compete through the caller's order on their bytes. The chosen copy is a pointer into the
 * caller's vector, which must therefore outlive it and stay unchanged.
 */
#include "platform/services/cloud_slot_files.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <system_error>

#include "platform/core/field_codec.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

constexpr std::uintmax_t kLargestMetadata = 64 * 1024;
// A real save record is about a kilobyte; a slot far larger is not ours and is not read.
constexpr std::uintmax_t kLargestSlot = 1 << 20;

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

bool isConflictSuffix(std::string_view suffix) {
  // Keeps a copy's metadata from passing as a copy itself: for the slot "save", "save_conflict-1"
  // is a copy but "save_conflict-1.json" is not.
  if (suffix.ends_with(".json")) return false;
  // 15 and 10 are the lengths of the two prefixes, so a bare prefix with nothing after it does not
  // count.
  if (startsWith(suffix, ".sync-conflict-") && suffix.size() > 15) return true;
  if (startsWith(suffix, "_conflict-") && suffix.size() > 10) return true;
  return startsWith(suffix, " (") && suffix.ends_with(")") && suffix.find("conflicted copy") != std::string_view::npos;
}

std::filesystem::path metadataFileOf(const std::filesystem::path& folder, const std::string& slot,
                                     const std::string& suffix) {
  return folder / (slot + suffix + ".json");
}

std::optional<SlotMetadata> readSlotMetadata(const std::filesystem::path& file) {
  auto text = readRegularFile(file, kLargestMetadata);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off: broken text gives a discarded value, which is not an
  // object and so ends in nullopt below.
  Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  SlotMetadata metadata;
  // Each field is judged alone; one that is missing or of the wrong type keeps its default and the
  // others are still used.
  if (auto it = json.find("playedSeconds"); it != json.end() && it->is_number()) {
    double seconds = it->get<double>();
    if (std::isfinite(seconds) && seconds >= 0) metadata.playedSeconds = seconds;
  }
  if (auto it = json.find("description"); it != json.end() && it->is_string())
    metadata.description = it->get<std::string>();
  if (auto it = json.find("lastWriteUnixSeconds"); it != json.end() && it->is_number_integer())
    metadata.lastWriteUnixSeconds = it->get<std::int64_t>();
  return metadata;
}

Result<void> writeSlotMetadata(const std::filesystem::path& file, const SlotMetadata& metadata) {
  Json json = {{"playedSeconds", metadata.playedSeconds},
               {"description", metadata.description},
               {"lastWriteUnixSeconds", metadata.lastWriteUnixSeconds},
               {"lastWrite", utcText(metadata.lastWriteUnixSeconds)}};
  return writeFileAtomically(file, json.dump(2) + "\n");
}

std::vector<SlotCopy> findSlotCopies(const std::filesystem::path& folder, const std::string& slot) {
  std::vector<SlotCopy> copies;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (!startsWith(name, slot) || !entry.is_regular_file(ec)) continue;
    std::string suffix = name.substr(slot.size());
    // An empty suffix is the slot's own file. The test also drops other slots that share the
    // prefix: for "save", the file "save2" leaves "2", which is no conflict suffix.
    if (!suffix.empty() && !isConflictSuffix(suffix)) continue;
    SlotCopy copy{suffix, entry.path(), {}};
    if (auto metadata = readSlotMetadata(metadataFileOf(folder, slot, suffix))) {
      copy.metadata = *metadata;
      copy.hasMetadata = true;
    }
    copies.push_back(std::move(copy));
  }
  // Puts the slot's own file first and the copies after it by suffix. The order matters for ties,
  // because longestPlayed keeps the first of equals.
  std::sort(copies.begin(), copies.end(), [](const SlotCopy& a, const SlotCopy& b) {
    if (a.suffix.empty() != b.suffix.empty()) return a.suffix.empty();
    return a.suffix < b.suffix;
  });
  return copies;
}

const SlotCopy* longestPlayed(const std::vector<SlotCopy>& copies) {
  const SlotCopy* best = nullptr;
  // The strict comparison makes an equal time lose to the earlier copy: of 50, 80 and 80 the
  // second is returned. The result is null when no copy has metadata.
  for (const SlotCopy& copy : copies)
    if (copy.hasMetadata && (!best || copy.metadata.playedSeconds > best->metadata.playedSeconds)) best = &copy;
  return best;
}

Result<std::string> readSlotBytes(const std::filesystem::path& file) { return readRegularFile(file, kLargestSlot); }

ChosenCopy chooseCopy(const std::vector<SlotCopy>& copies, const SlotBytesOrder& order) {
  ChosenCopy chosen;
  if (const SlotCopy* best = longestPlayed(copies)) chosen = {best, best->metadata.playedSeconds};
  std::optional<std::string> chosenBytes;
  auto bytesOf = [](const SlotCopy& copy) {
    Result<std::string> bytes = readSlotBytes(copy.data);
    return bytes ? std::move(bytes).value() : std::string();
  };
  for (const SlotCopy& copy : copies) {
    if (copy.hasMetadata) continue;
    // Reached when no copy has metadata: the first one becomes the starting point, and the later
    // ones are compared with it.
    if (!chosen.copy) {
      chosen.copy = &copy;
      continue;
    }
    if (!order) continue;
    // Read at most once for the starting copy, and only when there is a rival. A file that cannot
    // be read compares as an empty string, so the order must accept empty input.
    if (!chosenBytes) chosenBytes = bytesOf(*chosen.copy);
    std::string bytes = bytesOf(copy);
    // It keeps the played time of the copy it outranks, so the next write does not count
    // the slot's time from nothing.
    if (order(bytes, *chosenBytes)) {
      chosen.copy = &copy;
      chosenBytes = std::move(bytes);
    }
  }
  return chosen;
}

// Formats in UTC whatever the machine's time zone: 0 gives "1970-01-01T00:00:00Z". With a
// four-digit year the text takes 20 characters and fits the buffer.
std::string utcText(std::int64_t unixSeconds) {
  std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace eng

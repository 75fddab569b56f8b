#pragma once
// The files of the local game service's cloud folder.
//
// A slot named N is the file N (exactly the bytes the game saved) with its metadata in
// N.json beside it. When a sync tool finds two machines changed the slot at once it keeps
// both, renaming one; such a conflict copy is N followed by one of these suffixes, and its
// metadata is N + the same suffix + ".json" (the tools put their suffix before the
// extension):
//   ".sync-conflict-<date>-<time>-<device>"   (e.g. N.sync-conflict-20261225-101500-ABC1234)
//   " (<anything>conflicted copy<anything>)"  (e.g. "N (Anna's conflicted copy 2026-12-25)")
//   "_conflict-<anything>"                    (e.g. N_conflict-20261225-101500)
// A copy without a readable metadata file has no played time of its own (a sync tool can
// turn the slot into a conflict copy while its metadata stays the main one's): it is
// ranked by what it holds, not as never played.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace eng {

struct SlotMetadata {
  double playedSeconds = 0;
  std::string description;
  std::int64_t lastWriteUnixSeconds = 0;
};

struct SlotCopy {
  std::string suffix;  // empty for the main slot file
  std::filesystem::path data;
  SlotMetadata metadata;
  bool hasMetadata = false;  // false: `metadata` is empty, nothing is known of its played time
};

bool isConflictSuffix(std::string_view suffix);

// The main file (when present) first, then the conflict copies by file name.
std::vector<SlotCopy> findSlotCopies(const std::filesystem::path& folder, const std::string& slot);

// Of the copies with metadata, the one with the longest played time; the main file wins a
// tie. None when no copy has metadata.
const SlotCopy* longestPlayed(const std::vector<SlotCopy>& copies);

// Whether the bytes of one copy are at least as far on as those of another, as the game that
// wrote them judges; false when the first cannot be judged.
using SlotBytesOrder = std::function<bool(const std::string& bytes, const std::string& than)>;

// The copy a player would want, and the played time to count on from: the longest played
// copy with metadata, unless a copy without metadata holds at least as much (by `order`),
// which then takes that played time. Without `order`, copies without metadata are taken only
// when no copy has any. None when there are no copies.
struct ChosenCopy {
  const SlotCopy* copy = nullptr;
  double playedSeconds = 0;
};
ChosenCopy chooseCopy(const std::vector<SlotCopy>& copies, const SlotBytesOrder& order);

// The bytes of a copy, or why they cannot be read (missing, not a regular file, longer than
// a slot ever is).
Result<std::string> readSlotBytes(const std::filesystem::path& file);

std::filesystem::path metadataFileOf(const std::filesystem::path& folder, const std::string& slot,
                                     const std::string& suffix);
// None when missing or not a metadata object of ours.
std::optional<SlotMetadata> readSlotMetadata(const std::filesystem::path& file);
// Crash-safe.
Result<void> writeSlotMetadata(const std::filesystem::path& file, const SlotMetadata& metadata);

// "2026-12-25T10:15:00Z"
std::string utcText(std::int64_t unixSeconds);

}  // namespace eng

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
// A copy without a readable metadata file has played time 0.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

bool isConflictSuffix(std::string_view suffix);

// The main file (when present) first, then the conflict copies by file name.
std::vector<SlotCopy> findSlotCopies(const std::filesystem::path& folder, const std::string& slot);

// The copy a player would want: the longest played time; the main file wins a tie.
const SlotCopy* longestPlayed(const std::vector<SlotCopy>& copies);

std::filesystem::path metadataFileOf(const std::filesystem::path& folder, const std::string& slot,
                                     const std::string& suffix);
// None when missing or not a metadata object of ours.
std::optional<SlotMetadata> readSlotMetadata(const std::filesystem::path& file);
// Crash-safe; an error text, or empty.
std::string writeSlotMetadata(const std::filesystem::path& file, const SlotMetadata& metadata);

// "2026-12-25T10:15:00Z"
std::string utcText(std::int64_t unixSeconds);

}  // namespace eng

#pragma once
// The unlocked achievements of the local game service: "achievements.json" in the cloud
// folder, {"<id>": {"unlockedUnixSeconds": N, "unlocked": "<UTC text>"}, ...}, and the
// conflict copies a sync tool makes of it when two machines unlock while apart
// ("achievements" + a conflict suffix of cloud_slot_files.h + ".json").
//
// An unlock is never lost: reading takes the union of the file and its copies, each
// achievement at its earliest time, and keeps every complete entry of a file cut short;
// writing puts the union back, sets a damaged file aside first and removes the copies merged.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace eng {

inline constexpr const char* kAchievementsFile = "achievements.json";
// A file of eight unlocks is under a kilobyte; a larger one is not ours and is not read.
inline constexpr std::uintmax_t kLargestAchievementsFile = 1 << 20;

// When each achievement was unlocked (Unix seconds), by identifier.
using Unlocks = std::map<std::string, std::int64_t>;

struct AchievementFiles {
  Unlocks unlocks;                                   // the union, earliest time of each
  std::string mainProblem;                           // why the main file is damaged, or empty
  std::vector<std::filesystem::path> copies;         // conflict copies read whole
  std::vector<std::filesystem::path> damagedCopies;  // conflict copies of which only a part was usable
};

// Reads the file and its conflict copies in the folder; writes nothing.
AchievementFiles readAchievementFiles(const std::filesystem::path& folder);

// Whether keeping `unlocks` would change the folder: a damaged file, copies, or new unlocks.
bool needsWriting(const AchievementFiles& read, const Unlocks& unlocks);

// Sets a damaged main file aside, writes `unlocks` crash-safely to the main file and, once
// that is done, removes the copies merged (a damaged copy is set aside instead); each step
// is logged. On an error no copy is removed.
Result<void> keepAchievements(const std::filesystem::path& folder, const AchievementFiles& read,
                              const Unlocks& unlocks);

// The entries of one file's text that are complete, and why the rest could not be used
// (empty when all of it was fine).
Unlocks parseUnlocks(const std::string& text, std::string& problem);

}  // namespace eng

#include "progress/save_load_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/progress_warning.h"
#include "progress/record_file.h"

namespace brindle {

namespace {

std::string dataFolder() {
  const auto& folder = eng::Engine::current().config().dataDir;
  return folder.empty() ? std::string() : eng::dataFolderString(folder);
}

// Pads a short array with zeros and cuts a long one, so entry indexes do not depend on the length
// found in a record.
void fitToEntries(std::vector<std::int32_t>& entries) { entries.resize(kPlayerDataEntries, 0); }

}  // namespace

void SaveLoadManager::Awake() {
  std::fill(finishedLevel.begin(), finishedLevel.end(), 0);
  std::fill(starsLevel.begin(), starsLevel.end(), 0);
  fitToEntries(finishedLevel);
  fitToEntries(starsLevel);
  if (saveLoadManager && saveLoadManager.get() != this) {
    // The first manager keeps the record; a copy from a later scene only removes itself.
    eng::Engine::current().destroy(&gameObject());
    return;
  }
  saveLoadManager = this;
  eng::Engine::current().dontDestroyOnLoad(&gameObject());
  // The preferences hold progress too (the player's names and choices); the engine that
  // keeps them has no words of the game's for the player.
  eng::Engine::current().prefs().setOnSaveRefused([] { warnProgressCannotBeSaved(); });
  finishedLevel[0] = 1;
  Load();
}

void SaveLoadManager::Start() {
  if (std::string folder = dataFolder(); !folder.empty()) eng::log(folder);
}

void SaveLoadManager::OnApplicationQuit() { Save(); }

std::string SaveLoadManager::saveFilePath() const {
  std::string folder = dataFolder();
  return folder.empty() ? std::string() : folder + folderName;
}

void SaveLoadManager::Load() {
  eng::log("SaveLoadManager: Load Data");
  const std::string path = saveFilePath();
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  eng::log("Path: " + dataFolder());

  std::string problem;
  std::optional<PlayerData> record;
  bool refused = false;
  if (auto bytes = readRecordFile(path, &refused); !bytes) {
    if (refused) {
      // Not damage: the bytes may be the player's whole progress. Play on with the fresh
      // record; every save reads the file again first.
      saveFileRefused_ = true;
      eng::log("SaveLoadManager: Save file cannot be read (" + bytes.message() +
               "); playing on with a fresh record, the file is read again before every save");
      return;
    }
    problem = bytes.message();
  } else if (auto decoded = decodePlayerData(*bytes); !decoded) {
    problem = decoded.message();
  } else {
    record = std::move(decoded).value();
  }
  if (!record) {
    // Kept under another name, so a record that is only partly damaged is never lost.
    std::filesystem::path aside = eng::setAside(path);
    if (aside.empty())
      eng::log("SaveLoadManager: Damaged save file could not be set aside and will be replaced: " + problem);
    else
      eng::log("SaveLoadManager: Damaged save file set aside as " + aside.string() + ": " + problem);
    return;
  }
  mPlayerData = std::move(record);
  finishedLevel = mPlayerData->finishedLevel;
  starsLevel = mPlayerData->starsLevel;
  fitToEntries(finishedLevel);
  fitToEntries(starsLevel);
}

bool SaveLoadManager::takeBackRefusedFile(const std::string& path) {
  bool refused = false;
  auto bytes = readRecordFile(path, &refused);
  if (!bytes && refused) {
    eng::log("SaveLoadManager: Save Failed: the save file still cannot be read (" + bytes.message() +
             "); it is not replaced");
    warnProgressCannotBeSaved();
    return false;
  }
  saveFileRefused_ = false;
  if (!bytes) return true;  // gone meanwhile: nothing to keep
  auto decoded = decodePlayerData(*bytes);
  if (!decoded) {
    // Read whole and not a record: damage after all, kept aside like any damaged file.
    std::filesystem::path aside = eng::setAside(path);
    eng::log("SaveLoadManager: Damaged save file " +
             (aside.empty() ? std::string("could not be set aside and will be replaced")
                            : "set aside as " + aside.string()) +
             ": " + decoded.message());
    return true;
  }
  // Progress only grows: a level open in either stays open, each keeps its better leaves.
  const PlayerData& onDisk = *decoded;
  for (std::size_t i = 0; i < finishedLevel.size() && i < onDisk.finishedLevel.size(); ++i)
    finishedLevel[i] = std::max(finishedLevel[i], onDisk.finishedLevel[i]);
  for (std::size_t i = 0; i < starsLevel.size() && i < onDisk.starsLevel.size(); ++i)
    starsLevel[i] = std::max(starsLevel[i], onDisk.starsLevel[i]);
  eng::log("SaveLoadManager: Save file readable again; its progress is merged in");
  return true;
}

void SaveLoadManager::Save() {
  const std::string path = saveFilePath();
  if (path.empty()) {
    mPlayerData = PlayerData{finishedLevel, starsLevel};
    eng::log("SaveLoadManager: Save Failed: the run has no data folder");
    return;
  }
  // While the file is refused there is no record of this run's to hand on (to the cloud):
  // the fresh one would stand in for progress that is only out of reach.
  if (saveFileRefused_ && !takeBackRefusedFile(path)) return;
  mPlayerData = PlayerData{finishedLevel, starsLevel};
  if (eng::Result<void> written = eng::writeFileAtomically(path, encodePlayerData(*mPlayerData)); !written) {
    eng::log("SaveLoadManager: Save Failed: " + written.message());
    return;
  }
  eng::log("SaveLoadManager: Save Data");
}

void SaveLoadManager::UnlockNextLevel(int level) {
  // The argument is the entry before the one to open: 0 opens entry 1, and -1 opens entry 0. The
  // last entry has no successor and is ignored.
  if (level < -1 || level + 1 >= static_cast<int>(finishedLevel.size())) return;
  finishedLevel[static_cast<std::size_t>(level + 1)] = 1;
}

void SaveLoadManager::SaveStars(int level, int stars) {
  if (level < 0 || level >= static_cast<int>(starsLevel.size())) return;
  const auto at = static_cast<std::size_t>(level);
  // Keeps the best result: 2 after 3 leaves 3.
  if (stars > starsLevel[at]) starsLevel[at] = stars;
}

// Changes memory only; the caller must call Save to put the record on disk.
void SaveLoadManager::SetPlayerData(PlayerData data) {
  mPlayerData = std::move(data);
  finishedLevel = mPlayerData->finishedLevel;
  starsLevel = mPlayerData->starsLevel;
  fitToEntries(finishedLevel);
  fitToEntries(starsLevel);
}

ENG_KIND(SaveLoadManager) {
  k.field("finishedLevel", &SaveLoadManager::finishedLevel);
  k.field("starsLevel", &SaveLoadManager::starsLevel);
  k.field("folderName", &SaveLoadManager::folderName);
  k.op("Save", &SaveLoadManager::Save);
  k.op("Load", &SaveLoadManager::Load);
}

}  // namespace brindle

/*
 * Holds progress in two live arrays and copies it to and from a PlayerData record, the form that
 * is encoded on disk. Awake sets the starting values and then loads, so a readable file overrides
 * them. UnlockNextLevel and SaveStars change only the arrays; Save copies these into the record
 * and writes it. SetPlayerData goes the other way, from a given record into the arrays.
 */
#include "progress/save_load_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "progress/nrbf/player_data_codec.h"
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
  // resize zeroes only the entries it adds, so those already present are cleared first.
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
  // Must precede Load: without a readable file the first level stays open, and with one the whole
  // array is replaced.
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
  // A missing file is not treated as damage; the arrays keep their current values.
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  eng::log("Path: " + dataFolder());

  std::string problem;
  std::optional<PlayerData> record;
  if (auto bytes = readRecordFile(path); !bytes) {
    problem = bytes.error();
  } else if (auto decoded = decodePlayerData(*bytes); !decoded) {
    problem = decoded.error();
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
  // Assigned only after complete decoding, so a failed load changes neither the record nor the
  // arrays.
  mPlayerData = std::move(record);
  finishedLevel = mPlayerData->finishedLevel;
  starsLevel = mPlayerData->starsLevel;
  fitToEntries(finishedLevel);
  fitToEntries(starsLevel);
}

void SaveLoadManager::Save() {
  const std::string path = saveFilePath();
  // Refreshed before anything can fail, so getPlayerData returns current progress even when no
  // file is written.
  mPlayerData = PlayerData{finishedLevel, starsLevel};
  if (path.empty()) {
    eng::log("SaveLoadManager: Save Failed: the run has no data folder");
    return;
  }
  std::string error = eng::writeFileAtomically(path, encodePlayerData(*mPlayerData));
  if (!error.empty()) {
    eng::log("SaveLoadManager: Save Failed: " + error);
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

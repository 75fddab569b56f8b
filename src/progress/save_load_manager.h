#pragma once
// The player's progress: which levels are open and the best leaf count of each. One
// manager lives for the whole run; it reads the save file as soon as it becomes active and
// writes it after every change that matters and when the application quits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "progress/nrbf/player_data.h"

namespace brindle {

class SaveLoadManager : public eng::Component {
 public:
  static inline eng::Ref<SaveLoadManager> saveLoadManager;

  // Entry i belongs to level i + 1: 1 when it may be played.
  std::vector<std::int32_t> finishedLevel = std::vector<std::int32_t>(kPlayerDataEntries, 0);
  // Entry i: the best leaf count (0 to 3) reached in level i + 1.
  std::vector<std::int32_t> starsLevel = std::vector<std::int32_t>(kPlayerDataEntries, 0);
  // The record last written, read or adopted; none before the first of these. It holds
  // the same values as the two arrays after each of them, since every change is saved.
  std::optional<PlayerData> mPlayerData;
  std::string folderName = "/GameSav120.dat";

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  void Save();
  void Load();
  void UnlockNextLevel(int level);
  void SaveStars(int level, int stars);
  void SetPlayerData(PlayerData data);
  const std::optional<PlayerData>& getPlayerData() const { return mPlayerData; }

  // The data folder with the file name appended; empty when the run has no data folder.
  std::string saveFilePath() const;
  // The file was there but the system would not let it be read (permission, disk error):
  // it may hold the player's progress, so it is read again before every save and never
  // replaced unread.
  bool saveFileRefused() const { return saveFileRefused_; }

 private:
  // Before a save while the file was refused: merges the file's record in when it can be
  // read now. False when it still cannot be read, and nothing may be written.
  bool takeBackRefusedFile(const std::string& path);

  bool saveFileRefused_ = false;
};

}  // namespace brindle

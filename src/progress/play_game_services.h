#pragma once
// The one long-lived link to the online game service: sign-in, the cloud copy of the save
// record in both directions, and the achievements. Results of the service arrive in later
// frames and are handled on the main thread by the On... handlers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/game_service.h"
#include "progress/nrbf/player_data.h"

namespace brindle {

class PlayGameServices : public eng::Component {
 public:
  static inline eng::Ref<PlayGameServices> playGameServices;

  // The direction of the next slot opening, read when the slot is open, not when asked:
  // true writes the local record into the slot, false reads the slot.
  bool isSaving = false;
  std::string CLOUDFILENAME = "SAVEGAME";
  bool isLogtIn = false;
  // The time text of the last successful write in this run.
  std::string saveDateText;
  std::string achievementTutorialCompleted = "brindle-achieve-01";
  std::string achievementRescuedFirstForestGod = "brindle-achieve-02";
  std::string achievementRescuedSecondForestGod = "brindle-achieve-03";
  std::string achievementRescuedThirdForestGod = "brindle-achieve-04";
  std::string achievementRescuedFourthForestGod = "brindle-achieve-05";
  std::string achievementAllLevelsCompleted = "brindle-achieve-06";
  std::string achievementMaximumNumberOfLeaves = "brindle-achieve-07";
  std::string achievementEasterEgg = "brindle-achieve-08";

  void Awake() override;

  void Initialize();
  void SignInPlayGamesButton();
  void SignOutPlayGames();
  void OpenSavedGame();
  void ChangeSaving() { isSaving = !isSaving; }
  void UnlockAchievment(std::string achievment);
  void ShowAchievment();
  void ShowSelectUI();

  static std::string ObjectToByteArray(const PlayerData& data);
  // None when the bytes hold no save record (an empty slot, damaged data, another record).
  static std::optional<PlayerData> ByteArrayToObject(const std::string& arrBytes);
  bool CheckIfCloudDataAreBetterThanLocal(const PlayerData& cloudData) const;

  void OnSavedGameOpened(eng::SlotStatus status, const eng::SavedGame& game);
  void OnSavedGameDataRead(eng::SlotStatus status, const std::string& data);
  void OnSavedGameWritten(eng::SlotStatus status, const eng::SavedGame& game);
  void OnSavedGameSelected(eng::PickerStatus status, const eng::SavedGame& game);
  void LoadGameData(const eng::SavedGame& game);
  void SaveGame(const eng::SavedGame& game, const std::string& savedData, double totalPlaytime);

  // Sums that wrap as 32-bit values, whatever the length of the array.
  static std::int32_t wrappingSum(const std::vector<std::int32_t>& entries);

 private:
  void SignInPlayGames();
};

}  // namespace brindle

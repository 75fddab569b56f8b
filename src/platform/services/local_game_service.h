#pragma once
// The local stand-in for the game service: real for a desktop player, with no account.
//
// Everything lives in one cloud folder: "cloud" in the data folder (created when missing),
// or a folder the player chose (--cloud-dir, or the preference "CloudDir") which may be
// kept in sync between machines by any file sync tool; a relative "CloudDir" lies in the
// data folder. Slots are files (see
// cloud_slot_files.h); unlocked achievements are kept in "achievements.json" there, and the
// achievements themselves are set up in assets/services/achievements.json. Signing in needs
// nothing but a usable folder; a chosen folder that is missing or not writable answers as a
// network error would, since the cloud is out of reach.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/services/achievement_files.h"
#include "platform/services/game_service.h"
#include "platform/services/later_frame_deliveries.h"

namespace eng {

class Engine;

struct AchievementSetup {
  std::string id;
  std::string name;
  std::string badge;  // a sprite
};

class LocalGameService : public GameService {
 public:
  // Made by the engine as its extension; pumps itself once a frame from then on.
  explicit LocalGameService(Engine& engine);

  void setMode(GameServiceMode mode) { mode_ = mode; }
  GameServiceMode mode() const { return mode_; }
  void setChosenFolder(std::filesystem::path folder) { chosenFolder_ = std::move(folder); }
  void setSlotContentReader(SlotContentReader reader) { contentReader_ = std::move(reader); }
  // The folder in use now, and whether the player chose it.
  std::filesystem::path folder() const;
  bool folderIsChosen() const;

  void activate(bool savedGames) override;
  void signIn(SignInPrompt prompt, Owner owner, std::function<void(SignInStatus)> done) override;
  void signOut() override { signedIn_ = false; }
  bool isSignedIn() const override { return signedIn_; }
  void openSlot(const std::string& name, Owner owner, std::function<void(SlotStatus, SavedGame)> done) override;
  void readSlot(const SavedGame& game, Owner owner, std::function<void(SlotStatus, std::string)> done) override;
  void writeSlot(const SavedGame& game, const SavedGameChange& change, std::string bytes, Owner owner,
                 std::function<void(SlotStatus, SavedGame)> done) override;
  void showSlotPicker(const PickerRequest& request, Owner owner,
                      std::function<void(PickerStatus, SavedGame)> done) override;
  void reportAchievement(const std::string& id, double progress, std::function<void(bool)> done) override;
  void showAchievements() override;

  // The achievements as set up for the game, and when each was unlocked (0: locked).
  std::vector<AchievementSetup> achievementSetup() const;
  std::int64_t unlockedAt(const std::string& id) const;
  // How many reports of the achievement reached the service in this run.
  int reportsOf(const std::string& id) const;

  // Delivers the results that are due; runs once a frame after the frame's input.
  void pump();

 private:
  // Results never arrive in the frame of their request.
  void post(std::function<void()> deliver);
  // Whether the folder can be used now, or why not. The default folder is created first
  // when `createDefault` is set.
  Result<void> checkFolder(bool createDefault) const;
  std::int64_t nowUnix() const;
  struct ListedSlot {
    SavedGame game;
    bool hasMetadata = false;
    std::string content;  // what the game's reader tells of the bytes; empty without one
  };
  std::vector<ListedSlot> listSlots(const std::string& name) const;
  struct MergedAchievements {
    Unlocks unlocks;
    bool unlockedNow = false;  // `unlockNow` was locked until this merge
  };
  // The unlocks of the cloud folder and its conflict copies, with `unlockNow` (when not
  // empty) unlocked now if it was not, written back when anything changed; none when the
  // folder is out of reach or the write failed. The files are read once.
  std::optional<MergedAchievements> mergeAchievements(const std::string& unlockNow);
  void openPickerScreen(const PickerRequest& request, Owner owner,
                        std::shared_ptr<std::function<void(PickerStatus, SavedGame)>> done);

  Engine& engine_;
  GameServiceMode mode_ = GameServiceMode::Ok;
  std::optional<std::filesystem::path> chosenFolder_;
  bool activated_ = false;
  bool signedIn_ = false;
  LaterFrameDeliveries deliveries_;
  std::map<std::string, int> reports_;
  SlotContentReader contentReader_;
  // The folder of the "CloudDir" preference last logged, so it is logged once.
  mutable std::filesystem::path loggedFolder_;
};

}  // namespace eng

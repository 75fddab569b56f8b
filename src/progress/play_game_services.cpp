/*
 * Keeps the player's record in a cloud slot of the game service, and passes on sign-in,
 * achievement and slot picker requests. Loading and saving share one path: OpenSavedGame opens the
 * slot, and OnSavedGameOpened then looks at isSaving to either write the local record or read the
 * cloud one. The flag must therefore be right before a slot is opened. A cloud record replaces the
 * local one only after it has decoded, passed the range check and compared no worse than the local
 * sums. Service results arrive in callbacks, which log them and show toasts where there is an
 * options screen.
 */
#include "progress/play_game_services.h"

#include "frontend/option.h"
#include "platform/core/engine.h"
#include "platform/storage/date_text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/record_range.h"
#include "progress/save_load_manager.h"
#include "progress/slot_content.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// Toasts, the sign-in look and the saved time exist only where the options screen is.
Option* optionsScreen() { return eng::Engine::current().findObjectOfType<Option>(); }

// The screen is looked up at each call, not kept, because a service callback may arrive after the
// scene has changed. Without a screen the message is dropped.
void toast(const std::string& message) {
  if (Option* options = optionsScreen()) options->ToastMessage(message);
}

void showSignedIn(bool signedIn) {
  if (Option* options = optionsScreen()) options->GooglePlayLoginButton(signedIn);
}

}  // namespace

void PlayGameServices::Awake() {
  // A later copy destroys its own object and returns before it can take over the shared pointer or
  // register anything, so the first instance stays in charge across scene loads.
  if (playGameServices && playGameServices.get() != this) {
    eng::Engine::current().destroy(&gameObject());
    return;
  }
  playGameServices = this;
  eng::Engine::current().dontDestroyOnLoad(&gameObject());
  registerSlotContentReader();
}

void PlayGameServices::Initialize() {
  eng::gameService().activate(true);
  SignInPlayGames();
}

void PlayGameServices::SignInPlayGames() {
  eng::gameService().signIn(eng::SignInPrompt::OncePerRun, this, [this](eng::SignInStatus status) {
    if (status == eng::SignInStatus::Success) {
      eng::log("Log In Success");
      // Set before the screen check, so a sign-in made elsewhere still counts and the next press
      // of the button signs out.
      isLogtIn = true;
      // Away from the options screen the cloud copy is not read at start.
      if (!optionsScreen()) return;
      showSignedIn(true);
      // The flag may still be set from an earlier save. Left true, it would make OnSavedGameOpened
      // overwrite the cloud record instead of reading it.
      isSaving = false;
      OpenSavedGame();
    } else if (status == eng::SignInStatus::NetworkError) {
      // Failures of this sign-in reach only the log, while the button's handler also shows a
      // toast.
      eng::log("Log IN NetworkError");
      isLogtIn = false;
    } else {
      eng::log("Log In Error");
      isLogtIn = false;
    }
  });
}

// Works as a toggle on isLogtIn, the local flag, without asking the service. The sign-out branch
// returns early so that one press never signs out and in again.
void PlayGameServices::SignInPlayGamesButton() {
  if (isLogtIn) {
    eng::gameService().signOut();
    isLogtIn = false;
    toast("Log Out");
    showSignedIn(false);
    return;
  }
  eng::gameService().signIn(eng::SignInPrompt::EveryTime, this, [this](eng::SignInStatus status) {
    if (status == eng::SignInStatus::NetworkError) {
      isLogtIn = false;
      toast("No Network");
      eng::log("Log IN NetworkError");
    } else if (status == eng::SignInStatus::Success) {
      isLogtIn = true;
      showSignedIn(true);
      // As in SignInPlayGames, a fresh sign-in leads to a load and not to a save.
      isSaving = false;
      OpenSavedGame();
      eng::log("Log In Success");
    } else {
      eng::log("Log In Error");
      toast("Log in Error");
      isLogtIn = false;
    }
  });
}

void PlayGameServices::SignOutPlayGames() { eng::gameService().signOut(); }

// Only starts the request. isSaving is read when the answer arrives, so changing it in between
// changes whether the slot is read or written.
void PlayGameServices::OpenSavedGame() {
  eng::gameService().openSlot(CLOUDFILENAME, this,
                              [this](eng::SlotStatus status, eng::SavedGame game) { OnSavedGameOpened(status, game); });
}

void PlayGameServices::OnSavedGameOpened(eng::SlotStatus status, const eng::SavedGame& game) {
  if (status != eng::SlotStatus::Success) {
    eng::log("Open Error");
    toast("Request Fail");
    return;
  }
  eng::log("Open Succesful");
  if (!isSaving) {
    LoadGameData(game);
    return;
  }
  SaveLoadManager* saves = SaveLoadManager::saveLoadManager.get();
  // Nothing was ever loaded or saved here: there is no record to put in the cloud.
  if (!saves || !saves->getPlayerData()) return;
  std::string bytes = ObjectToByteArray(*saves->getPlayerData());
  double playedTime = game.playedSeconds + eng::Engine::current().time().realtimeSinceStartup;
  SaveGame(game, bytes, playedTime);
  // Shown as soon as the write is asked for; a failure follows as its own toast.
  toast("Game Saved");
}

// The description takes the time of the request, while the date shown to the player is taken in
// OnSavedGameWritten, so the two can differ slightly.
void PlayGameServices::SaveGame(const eng::SavedGame& game, const std::string& savedData, double totalPlaytime) {
  eng::SavedGameChange change{totalPlaytime, "Saved game at " + eng::currentDateTimeText()};
  eng::gameService().writeSlot(game, change, savedData, this, [this](eng::SlotStatus status, eng::SavedGame written) {
    OnSavedGameWritten(status, written);
  });
}

void PlayGameServices::OnSavedGameWritten(eng::SlotStatus status, const eng::SavedGame& /*game*/) {
  if (status != eng::SlotStatus::Success) {
    eng::log("Saving Error");
    // "Game Saved" was shown when the write was asked for; the player must not be left
    // believing it.
    toast("Request Fail");
    return;
  }
  eng::log("Saving succesful");
  // Reached only once the service confirms the write, so a failed save leaves the earlier date in
  // place. The preference is stored on any screen; the label changes only if the options screen is
  // there.
  saveDateText = eng::currentDateTimeText();
  eng::Engine::current().prefs().setString(pref::SaveDate, saveDateText);
  if (Option* options = optionsScreen())
    if (eng::Text* label = options->savedTime.get()) label->setText(saveDateText);
}

void PlayGameServices::LoadGameData(const eng::SavedGame& game) {
  eng::gameService().readSlot(game, this,
                              [this](eng::SlotStatus status, std::string data) { OnSavedGameDataRead(status, data); });
}

// The checks run from status to empty data, decoding, range and comparison, and each early return
// leaves the local record untouched.
void PlayGameServices::OnSavedGameDataRead(eng::SlotStatus status, const std::string& data) {
  if (status != eng::SlotStatus::Success) {
    toast("Load Error");
    eng::log("Load Error");
    return;
  }
  // Must come before decoding: the reader refuses input that ends before its end record, so empty
  // data would otherwise show up as a load error.
  if (data.empty()) {
    // A slot never written (first use) is not a failure: the next write fills it.
    eng::log("Cloud slot is empty: nothing to load");
    return;
  }
  auto decoded = decodePlayerData(data);
  if (!decoded) {
    // Damaged bytes are a failed read, not a load; the local record stays.
    eng::log("Cloud record cannot be read: " + decoded.message());
    toast("Load Error");
    eng::log("Load Error");
    return;
  }
  eng::log("Load Succesful");
  PlayerData cloud = std::move(decoded).value();
  // Decoding fixes the array lengths but does not check the values, so that is done here before
  // anything is compared.
  if (std::string outside = outOfRangeValue(cloud); !outside.empty()) {
    // Values the game never writes would make the sums say nothing; taking such a record
    // could lock levels the player has won.
    eng::log("Cloud record out of range: not adopted");
    eng::log("Cloud record: " + outside);
    return;
  }
  SaveLoadManager* saves = SaveLoadManager::saveLoadManager.get();
  // The comparison has to come before SetPlayerData, because the record is moved away there.
  if (!saves || !CheckIfCloudDataAreBetterThanLocal(cloud)) return;
  saves->SetPlayerData(std::move(cloud));
  saves->Save();
}

std::string PlayGameServices::ObjectToByteArray(const PlayerData& data) { return encodePlayerData(data); }

// Drops the decoder's reason for a failure and does no range check. OnSavedGameDataRead needs
// both, so it calls decodePlayerData itself.
std::optional<PlayerData> PlayGameServices::ByteArrayToObject(const std::string& arrBytes) {
  auto decoded = decodePlayerData(arrBytes);
  if (!decoded) return std::nullopt;
  return std::move(decoded).value();
}

// Adds as unsigned because overflow of a signed sum is undefined. The result wraps instead:
// 2147483647 plus 1 gives -2147483648.
std::int32_t PlayGameServices::wrappingSum(const std::vector<std::int32_t>& entries) {
  std::uint32_t sum = 0;
  for (std::int32_t entry : entries) sum += static_cast<std::uint32_t>(entry);
  return static_cast<std::int32_t>(sum);
}

// Both sums must be at least the local ones, and a tie goes to the cloud. Cloud sums of 10 and 20
// against local sums of 9 and 21 are refused, since 20 is below 21. Only totals count, not single
// levels: leaves of 3 and 0 equal leaves of 1 and 2.
bool PlayGameServices::CheckIfCloudDataAreBetterThanLocal(const PlayerData& cloudData) const {
  SaveLoadManager* saves = SaveLoadManager::saveLoadManager.get();
  if (!saves) return false;
  // Compared as the save file's reader would hand the record over, whatever its lengths.
  const PlayerData cloud = normalisedPlayerData(cloudData);
  // Repeats the check made in OnSavedGameDataRead, so the answer also holds for a record passed in
  // directly.
  if (!outOfRangeValue(cloud).empty()) return false;
  const std::int32_t cloudFinished = wrappingSum(cloud.finishedLevel);
  const std::int32_t localFinished = wrappingSum(saves->finishedLevel);
  const std::int32_t cloudStars = wrappingSum(cloud.starsLevel);
  const std::int32_t localStars = wrappingSum(saves->starsLevel);
  return cloudFinished >= localFinished && cloudStars >= localStars;
}

void PlayGameServices::UnlockAchievment(std::string achievment) {
  // The service keeps what is unlocked; every call reports again, and its answer is not used.
  eng::gameService().reportAchievement(achievment, 100.0, [](bool) {});
}

void PlayGameServices::ShowAchievment() { eng::gameService().showAchievements(); }

// The outcome of the picker only reaches the log; loading and saving keep to the slot named by
// CLOUDFILENAME whatever is picked.
void PlayGameServices::ShowSelectUI() {
  eng::PickerRequest request{CLOUDFILENAME, "Select saved game", 5, false, true};
  eng::gameService().showSlotPicker(
      request, this, [this](eng::PickerStatus status, eng::SavedGame game) { OnSavedGameSelected(status, game); });
}

void PlayGameServices::OnSavedGameSelected(eng::PickerStatus status, const eng::SavedGame& /*game*/) {
  eng::log(status == eng::PickerStatus::Selected ? "UI Succesful" : "UI Error");
}

// The registered names are strings written apart from the members, so renaming a member in the
// code does not change the name it is known by here.
ENG_KIND(PlayGameServices) {
  k.field("isSaving", &PlayGameServices::isSaving);
  k.field("CLOUDFILENAME", &PlayGameServices::CLOUDFILENAME);
  k.field("isLogtIn", &PlayGameServices::isLogtIn);
  k.field("saveDateText", &PlayGameServices::saveDateText);
  k.field("achievementTutorialCompleted", &PlayGameServices::achievementTutorialCompleted);
  k.field("achievementRescuedFirstForestGod", &PlayGameServices::achievementRescuedFirstForestGod);
  k.field("achievementRescuedSecondForestGod", &PlayGameServices::achievementRescuedSecondForestGod);
  k.field("achievementRescuedThirdForestGod", &PlayGameServices::achievementRescuedThirdForestGod);
  k.field("achievementRescuedFourthForestGod", &PlayGameServices::achievementRescuedFourthForestGod);
  k.field("achievementAllLevelsCompleted", &PlayGameServices::achievementAllLevelsCompleted);
  k.field("achievementMaximumNumberOfLeaves", &PlayGameServices::achievementMaximumNumberOfLeaves);
  k.field("achievementEasterEgg", &PlayGameServices::achievementEasterEgg);
  // Awake does not sign in. That begins with Initialize, which this entry makes reachable by name.
  k.op("Initialize", &PlayGameServices::Initialize);
  k.op("SignInPlayGamesButton", &PlayGameServices::SignInPlayGamesButton);
  k.op("SignOutPlayGames", &PlayGameServices::SignOutPlayGames);
  k.op("OpenSavedGame", &PlayGameServices::OpenSavedGame);
  k.op("ChangeSaving", &PlayGameServices::ChangeSaving);
  k.op("UnlockAchievment", &PlayGameServices::UnlockAchievment);
  k.op("ShowAchievment", &PlayGameServices::ShowAchievment);
  k.op("ShowSelectUI", &PlayGameServices::ShowSelectUI);
}

}  // namespace brindle

#pragma once
// The online game service: sign-in, saved-game slots with played time and description,
// the saved-game selection screen, achievements and their screen.
//
// Every result comes back through a callback on the main thread in a later frame, as a
// real client's would. Each request names the object it answers; the answer is dropped
// when that object has been destroyed meanwhile, so it never reaches freed memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace eng {

enum class SignInStatus { Success, NetworkError, Failed };
// May the service show its sign-in screen: once per run (at start) or on every request.
enum class SignInPrompt { OncePerRun, EveryTime };
enum class SlotStatus { Success, Failed };
enum class PickerStatus { Selected, Closed };

// A slot as the service opened it.
struct SavedGame {
  std::string name;          // "SAVEGAME"
  double playedSeconds = 0;  // total played time of the copy that was opened
  std::string description;
  std::int64_t lastWriteUnixSeconds = 0;  // 0: never written
  bool isOpen = false;
  std::string file;  // the service's own name of the version opened; empty when none exists
};

struct SavedGameChange {
  double playedSeconds = 0;
  std::string description;
};

struct PickerRequest {
  std::string slot;  // the versions of this slot are offered
  std::string title;
  int maximumEntries = 5;
  bool offerNewSave = false;
  bool allowDelete = true;
};

using Owner = Ref<Object>;

class GameService {
 public:
  virtual ~GameService() = default;

  // Starts the client with saved games on; must come before any other request.
  virtual void activate(bool savedGames) = 0;
  virtual void signIn(SignInPrompt prompt, Owner owner, std::function<void(SignInStatus)> done) = 0;
  virtual void signOut() = 0;
  virtual bool isSignedIn() const = 0;
  // Opens a slot; where the cloud holds several versions of it, the one with the longest
  // played time is opened.
  virtual void openSlot(const std::string& name, Owner owner, std::function<void(SlotStatus, SavedGame)> done) = 0;
  virtual void readSlot(const SavedGame& game, Owner owner,
                        std::function<void(SlotStatus, std::string bytes)> done) = 0;
  virtual void writeSlot(const SavedGame& game, const SavedGameChange& change, std::string bytes, Owner owner,
                         std::function<void(SlotStatus, SavedGame)> done) = 0;
  virtual void showSlotPicker(const PickerRequest& request, Owner owner,
                              std::function<void(PickerStatus, SavedGame)> done) = 0;
  // Progress in percent; 100 unlocks. The flag says whether the service took the report.
  virtual void reportAchievement(const std::string& id, double progress, std::function<void(bool)> done) = 0;
  virtual void showAchievements() = 0;
};

// How the local stand-in answers, to reach every path the game handles:
//   ok             everything works (the default)
//   network-error  sign-in reports a network error
//   error          sign-in fails otherwise
//   open-fail      opening a slot fails
//   read-fail      reading a slot fails
//   write-fail     writing a slot fails
//   empty          every slot opens as never written and reads no bytes
enum class GameServiceMode { Ok, NetworkError, Error, OpenFail, ReadFail, WriteFail, Empty };
std::optional<GameServiceMode> parseGameServiceMode(std::string_view text);
std::string_view nameOf(GameServiceMode mode);
// "ok, network-error, ..." for messages.
std::string gameServiceModeNames();

// The game service of the current engine: the local stand-in, created on first use.
GameService& gameService();
void setGameServiceMode(GameServiceMode mode);
// The cloud folder chosen by the player (--cloud-dir); unlike the default folder it is
// never created: a missing one means the service is out of reach.
void setCloudFolder(const std::filesystem::path& folder);

// What the local stand-in can tell of a slot's bytes, from the game that writes them; it
// knows nothing of them itself.
struct SlotContentReader {
  // A short line for the selection screen, such as "5 levels open, 12 leaves".
  std::function<std::string(const std::string& bytes)> describe;
  // Whether one copy's bytes are at least as far on as another's: how a copy that lost its
  // played time is ranked.
  std::function<bool(const std::string& bytes, const std::string& than)> atLeastAsFar;
};
void setSlotContentReader(SlotContentReader reader);

}  // namespace eng

/*
 * Answers sign-in, saved-game and achievement requests from files in one cloud folder. Sign-in,
 * slot and achievement requests are queued as closures that pump runs in a later frame, so mode,
 * sign-in state and folder are judged when answering, not when asked; the two screens open at
 * once. Activation must come before sign-in, and sign-in sets the flag that opening slots, both
 * screens and achievement reports depend on. Opening a slot yields the file name that reading
 * uses, while writing goes to the main file. Unlocks pass through one merge step that reads the
 * folder and writes back what changed.
 */
#include "platform/services/local_game_service.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/field_codec.h"
#include "platform/services/achievement_banner.h"
#include "platform/services/achievement_files.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/services/service_screen.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace eng {

namespace {

// Rounds to whole minutes before splitting off hours, so the minutes part never shows 60: 3570
// seconds are 59.5 minutes, which round to 60 and give "played 1 h 0 min".
std::string playedText(double seconds) {
  long minutes = std::lround(seconds / 60);
  if (minutes < 60) return "played " + std::to_string(minutes) + " min";
  return "played " + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string localText(std::int64_t unixSeconds) {
  std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Without a copy the result is still open, but with an empty file name and zero times. That is how
// a slot that was never written looks, and readSlot answers it with no bytes.
SavedGame savedGameOf(const std::string& name, const SlotCopy* copy) {
  SavedGame game;
  game.name = name;
  game.isOpen = true;
  if (copy) {
    game.playedSeconds = copy->metadata.playedSeconds;
    game.description = copy->metadata.description;
    game.lastWriteUnixSeconds = copy->metadata.lastWriteUnixSeconds;
    game.file = copy->data.filename().string();
  }
  return game;
}

}  // namespace

// The folder set through setChosenFolder wins over the CloudDir preference, which wins over
// "cloud" in the data folder. The result is worked out anew on each call, so a changed preference
// takes effect at the next request. An empty path means there is no data folder to build on;
// checkFolder turns that into an error.
std::filesystem::path LocalGameService::folder() const {
  if (chosenFolder_) return *chosenFolder_;
  std::filesystem::path preferred = engine_.prefs().getString("CloudDir", "");
  if (!preferred.empty()) {
    // A relative folder belongs to the data folder, never to wherever the game was started.
    if (preferred.is_relative()) {
      if (engine_.config().dataDir.empty()) return {};
      // Normalising resolves the dots: data folder /home/data with the preference ../sync gives
      // /home/sync.
      preferred = (engine_.config().dataDir / preferred).lexically_normal();
    }
    // Logged only when it differs from the last one logged, since nearly every request asks for
    // the folder.
    if (preferred != loggedFolder_) {
      loggedFolder_ = preferred;
      log("game service: the cloud folder is " + preferred.string());
    }
    return preferred;
  }
  if (engine_.config().dataDir.empty()) return {};
  return engine_.config().dataDir / "cloud";
}

bool LocalGameService::folderIsChosen() const {
  return chosenFolder_.has_value() || !engine_.prefs().getString("CloudDir", "").empty();
}

// Tells whether the folder can be used right now; requests check again each time because it can
// vanish between them, for instance when a drive is unmounted. Only signIn passes true, and even
// then just the default folder is created.
Result<void> LocalGameService::checkFolder(bool createDefault) const {
  const std::filesystem::path cloud = folder();
  if (cloud.empty()) return Error{"the run has no data folder for the cloud"};
  std::error_code ec;
  if (createDefault && !folderIsChosen() && !std::filesystem::exists(cloud, ec)) {
    if (Result<void> made = ensureFolder(cloud); !made) return made;
  }
  if (!std::filesystem::is_directory(cloud, ec)) return Error{"the cloud folder " + cloud.string() + " is missing"};
  // Adding or replacing files in a directory takes both write and search permission on it, so
  // write permission alone is not enough.
  if (::access(cloud.c_str(), W_OK | X_OK) != 0)
    return Error{"the cloud folder " + cloud.string() + " is not writable", errno};
  return {};
}

std::int64_t LocalGameService::nowUnix() const {
  return std::chrono::duration_cast<std::chrono::seconds>(wallClock().now().time_since_epoch()).count();
}

void LocalGameService::post(std::function<void()> deliver) {
  deliveries_.post(engine_.time().frameCount, std::move(deliver));
}

// The hook captures this object and gives pump its call each frame; without it no queued answer
// would arrive.
LocalGameService::LocalGameService(Engine& engine) : engine_(engine) {
  engine.addInputHook([this] { pump(); });
}

void LocalGameService::pump() { deliveries_.deliverDue(engine_.time().frameCount); }

void LocalGameService::activate(bool /*savedGames*/) { activated_ = true; }

void LocalGameService::signIn(SignInPrompt /*prompt*/, Owner owner, std::function<void(SignInStatus)> done) {
  post([this, owner, done = std::move(done)] {
    SignInStatus status = SignInStatus::Success;
    // The first matching case decides: a missing activation or Error mode gives Failed, while an
    // unusable folder is reported like a lost network, as NetworkError.
    if (!activated_ || mode_ == GameServiceMode::Error) {
      status = SignInStatus::Failed;
    } else if (mode_ == GameServiceMode::NetworkError) {
      status = SignInStatus::NetworkError;
    } else if (Result<void> usable = checkFolder(true); !usable) {
      log("game service: " + usable.message());
      status = SignInStatus::NetworkError;
    }
    // Set even when the owner is gone, and cleared by a failed attempt, so a sign-in that fails
    // also ends an earlier session.
    signedIn_ = status == SignInStatus::Success;
    // What another machine unlocked while apart comes together as soon as the folder is in reach.
    if (signedIn_) mergeAchievements({});
    // The owner is looked up at delivery, after the state changes, so a destroyed owner loses only
    // the callback.
    if (owner.get()) done(status);
  });
}

void LocalGameService::openSlot(const std::string& name, Owner owner, std::function<void(SlotStatus, SavedGame)> done) {
  post([this, name, owner, done = std::move(done)] {
    std::string problem;
    if (!signedIn_)
      problem = "not signed in";
    else if (mode_ == GameServiceMode::OpenFail)
      problem = "set to fail opening slots";
    else if (name.empty())
      problem = "a slot needs a name";
    else
      problem = checkFolder(false).message();
    // An empty text stands for no problem, so this relies on a successful checkFolder giving an
    // empty message.
    if (!problem.empty()) {
      log("game service: cannot open slot \"" + name + "\": " + problem);
      SavedGame unopened;
      unopened.name = name;
      if (owner.get()) done(SlotStatus::Failed, unopened);
      return;
    }
    // In Empty mode this unwritten game is the answer, whatever the folder holds.
    SavedGame game = savedGameOf(name, nullptr);
    if (mode_ != GameServiceMode::Empty) {
      std::vector<SlotCopy> copies = findSlotCopies(folder(), name);
      ChosenCopy chosen = chooseCopy(copies, contentReader_.atLeastAsFar);
      game = savedGameOf(name, chosen.copy);
      // The chosen time replaces the copy's own, because a copy without metadata carries 0. If
      // such a copy is at least as far as one played 3600 seconds, it is opened with 3600, and the
      // game counts on from there.
      game.playedSeconds = chosen.playedSeconds;
    }
    if (owner.get()) done(SlotStatus::Success, game);
  });
}

void LocalGameService::readSlot(const SavedGame& game, Owner owner, std::function<void(SlotStatus, std::string)> done) {
  post([this, game, owner, done = std::move(done)] {
    // Captures by reference, which holds because it is called only while this delivery runs.
    auto fail = [&](const std::string& why) {
      log("game service: cannot read slot \"" + game.name + "\": " + why);
      if (owner.get()) done(SlotStatus::Failed, {});
    };
    if (mode_ == GameServiceMode::ReadFail) return fail("set to fail reading slots");
    if (!game.isOpen) return fail("the slot is not open");
    // A slot with no file behind it is a success with no bytes, so the game can tell a fresh start
    // from a failed read. This comes before the folder check, so it succeeds even when the folder
    // is out of reach.
    if (mode_ == GameServiceMode::Empty || game.file.empty()) {
      if (owner.get()) done(SlotStatus::Success, {});
      return;
    }
    if (Result<void> usable = checkFolder(false); !usable) return fail(usable.message());
    auto bytes = readSlotBytes(folder() / game.file);
    if (!bytes) return fail(bytes.message());
    if (owner.get()) done(SlotStatus::Success, std::move(*bytes));
  });
}

void LocalGameService::writeSlot(const SavedGame& game, const SavedGameChange& change, std::string bytes, Owner owner,
                                 std::function<void(SlotStatus, SavedGame)> done) {
  post([this, game, change, bytes = std::move(bytes), owner, done = std::move(done)] {
    auto fail = [&](const std::string& why) {
      log("game service: cannot write slot \"" + game.name + "\": " + why);
      if (owner.get()) done(SlotStatus::Failed, game);
    };
    if (mode_ == GameServiceMode::WriteFail) return fail("set to fail writing slots");
    if (!game.isOpen || game.name.empty()) return fail("the slot is not open");
    // The finite test is needed beside the comparison: NaN is not below zero and would pass it.
    if (!std::isfinite(change.playedSeconds) || change.playedSeconds < 0) return fail("a played time below zero");
    if (Result<void> usable = checkFolder(false); !usable) return fail(usable.message());
    // Writes always go to the main file; conflict copies stay for the player to sort out.
    const std::filesystem::path cloud = folder();
    // The bytes go first and the metadata second; success is reported only when both are written.
    if (Result<void> written = writeFileAtomically(cloud / game.name, bytes); !written) return fail(written.message());
    SlotMetadata metadata{change.playedSeconds, change.description, nowUnix()};
    if (Result<void> written = writeSlotMetadata(metadataFileOf(cloud, game.name, ""), metadata); !written)
      return fail(written.message());
    // The caller gets a fresh SavedGame and should go on with it. Its file is now the main one, so
    // after opening a conflict copy and writing, reads come from the main file instead of that
    // copy.
    SavedGame written = game;
    written.playedSeconds = metadata.playedSeconds;
    written.description = metadata.description;
    written.lastWriteUnixSeconds = metadata.lastWriteUnixSeconds;
    written.file = game.name;
    if (owner.get()) done(SlotStatus::Success, written);
  });
}

// Gathers what the picker shows, main file first. An unusable folder gives an empty list, so the
// screen then looks as if nothing was saved. A copy whose bytes cannot be read is still listed, so
// the player can see and delete it.
std::vector<LocalGameService::ListedSlot> LocalGameService::listSlots(const std::string& name) const {
  std::vector<ListedSlot> games;
  if (!checkFolder(false)) return games;
  for (const SlotCopy& copy : findSlotCopies(folder(), name)) {
    ListedSlot listed{savedGameOf(name, &copy), copy.hasMetadata, {}};
    if (contentReader_.describe) {
      auto bytes = readSlotBytes(copy.data);
      listed.content = bytes ? contentReader_.describe(*bytes) : "cannot be read";
    }
    games.push_back(std::move(listed));
  }
  return games;
}

void LocalGameService::showSlotPicker(const PickerRequest& request, Owner owner,
                                      std::function<void(PickerStatus, SavedGame)> done) {
  // Shared because the pick, close and delete handlers all need the one callback, and a deletion
  // hands it on to the next screen.
  auto shared = std::make_shared<std::function<void(PickerStatus, SavedGame)>>(std::move(done));
  if (!signedIn_) {
    log("game service: sign in to choose a saved game");
    post([owner, shared] {
      if (owner.get()) (*shared)(PickerStatus::Closed, {});
    });
    return;
  }
  // Opened at once; only the player's choice is posted for a later frame.
  openPickerScreen(request, owner, shared);
}

void LocalGameService::openPickerScreen(const PickerRequest& request, Owner owner,
                                        std::shared_ptr<std::function<void(PickerStatus, SavedGame)>> done) {
  std::vector<ListedSlot> listed = listSlots(request.slot);
  // The main file leads the list, so cutting the end drops conflict copies first. A negative
  // maximum would become a huge size in the cast, hence the lower bound of 0.
  if (static_cast<int>(listed.size()) > request.maximumEntries)
    listed.resize(static_cast<std::size_t>(std::max(0, request.maximumEntries)));
  std::vector<SavedGame> games;
  ServiceScreenLayout layout;
  layout.title = request.title;
  layout.emptyText = "No saved games yet";
  layout.pickable = true;
  layout.deletable = request.allowDelete;
  // Rows and games are filled in step, so a row number from the screen is also the index into
  // games.
  for (const ListedSlot& slot : listed) {
    const SavedGame& game = slot.game;
    games.push_back(game);
    std::string title = game.description.empty() ? game.file : game.description;
    // What tells copies apart: how far each is, how long it was played, when it was written.
    std::string detail = slot.content.empty() ? std::string() : slot.content + ", ";
    // A full line reads "5 levels open, played 1 h 31 min, 2026-12-25 10:15 (conflict copy)". A
    // copy without metadata says its time is unknown rather than claiming 0 minutes.
    detail += slot.hasMetadata ? playedText(game.playedSeconds) : std::string("played time unknown");
    if (game.lastWriteUnixSeconds > 0) detail += ", " + localText(game.lastWriteUnixSeconds);
    if (game.file != game.name) detail += " (conflict copy)";
    layout.rows.push_back({"", title, detail, false});
  }
  ServiceScreen* screen = openServiceScreen(engine_, layout);
  Ref<ServiceScreen> screenRef(screen);
  // The handlers keep their own copy of games, since they run after this method has returned.
  screen->onPick = [this, games, owner, done](int row) {
    if (row < 0 || row >= static_cast<int>(games.size())) return;
    SavedGame picked = games[static_cast<std::size_t>(row)];
    post([owner, done, picked] {
      if (owner.get()) (*done)(PickerStatus::Selected, picked);
    });
  };
  screen->onClose = [this, owner, done] {
    post([owner, done] {
      if (owner.get()) (*done)(PickerStatus::Closed, {});
    });
  };
  screen->onDelete = [this, games, request, owner, done, screenRef](int row) {
    if (row < 0 || row >= static_cast<int>(games.size())) return;
    const SavedGame& game = games[static_cast<std::size_t>(row)];
    const std::filesystem::path cloud = folder();
    std::error_code ec;
    std::filesystem::remove(cloud / game.file, ec);
    // Appending to the whole file name finds the right metadata for conflict copies too:
    // N_conflict-1 goes with N_conflict-1.json.
    std::filesystem::remove(cloud / (game.file + ".json"), ec);
    log("game service: deleted saved game " + game.file);
    if (ServiceScreen* old = screenRef.get()) old->handOver();
    // The list is read again from the folder because the deletion shifts the row numbers. A copy
    // hidden by the maximum can now move up into view.
    openPickerScreen(request, owner, done);
  };
}

// Reads the set-up file afresh on each call. Parsing runs without exceptions, so broken text
// becomes a value that is no array and ends in the same logged, empty result as a missing file.
// Entries without a text id are skipped, while a missing name or badge is left empty.
std::vector<AchievementSetup> LocalGameService::achievementSetup() const {
  std::vector<AchievementSetup> setup;
  const std::filesystem::path file = engine_.config().assetsDir / "services" / "achievements.json";
  auto text = readRegularFile(file, kLargestAchievementsFile);
  Json json = text ? Json::parse(*text, nullptr, false) : Json();
  if (!json.is_array()) {
    log("game service: no achievements set up in " + file.string() + (text ? "" : ": " + text.message()));
    return setup;
  }
  for (const Json& entry : json) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
    setup.push_back(
        {entry["id"].get<std::string>(), entry.value("name", std::string()), entry.value("badge", std::string())});
  }
  return setup;
}

// Gives the unlock time in Unix seconds; 0 stands both for not unlocked and for a folder out of
// reach.
std::int64_t LocalGameService::unlockedAt(const std::string& id) const {
  if (!checkFolder(false)) return 0;
  const Unlocks unlocks = readAchievementFiles(folder()).unlocks;
  auto it = unlocks.find(id);
  return it == unlocks.end() ? 0 : it->second;
}

// Reads the unlocks in the folder, adds the given id unless it is empty, and writes back only when
// needed. No value means that the folder is unusable or the result could not be kept, so callers
// must not treat the unlock as recorded.
std::optional<LocalGameService::MergedAchievements> LocalGameService::mergeAchievements(const std::string& unlockNow) {
  if (!checkFolder(false)) return std::nullopt;
  const std::filesystem::path cloud = folder();
  AchievementFiles read = readAchievementFiles(cloud);
  MergedAchievements merged{read.unlocks};
  // emplace leaves an existing entry alone, so the first unlock time survives repeats, and its
  // flag is true only for a new record. The addition goes into merged, leaving read as it was for
  // the comparison below.
  if (!unlockNow.empty()) merged.unlockedNow = merged.unlocks.emplace(unlockNow, nowUnix()).second;
  if (!needsWriting(read, merged.unlocks)) return merged;
  if (Result<void> kept = keepAchievements(cloud, read, merged.unlocks); !kept) {
    log("game service: cannot keep the achievements: " + kept.message());
    return std::nullopt;
  }
  return merged;
}

// Counts delivered reports, including refused ones; an id never reported gives 0.
int LocalGameService::reportsOf(const std::string& id) const {
  auto it = reports_.find(id);
  return it == reports_.end() ? 0 : it->second;
}

void LocalGameService::reportAchievement(const std::string& id, double progress, std::function<void(bool)> done) {
  post([this, id, progress, done = std::move(done)] {
    ++reports_[id];
    std::optional<AchievementSetup> setup;
    for (const AchievementSetup& a : achievementSetup())
      if (a.id == id) setup = a;
    const bool known = setup.has_value();
    bool taken = signedIn_ && known && checkFolder(false).ok();
    if (taken) {
      // Below 100 percent the empty id makes this a plain merge: a report of 50 can be taken, yet
      // nothing is unlocked or stored for it.
      const auto merged = mergeAchievements(progress >= 100 ? id : std::string());
      taken = merged.has_value();
      // As a real service does, the first record of an achievement is shown; repeats are not.
      if (taken && merged->unlockedNow) showAchievementBanner(engine_, setup->name, setup->badge);
    }
    if (!known) log("game service: no achievement " + id);
    // There is no owner to check here, so whatever the callback captures must outlive the wait.
    if (done) done(taken);
  });
}

void LocalGameService::showAchievements() {
  if (!signedIn_) {
    log("game service: sign in to see the achievements");
    return;
  }
  ServiceScreenLayout layout;
  layout.title = "Achievements";
  layout.emptyText = "No achievements";
  const auto merged = mergeAchievements({});
  // If the merge fails the screen still opens, with every achievement locked.
  const Unlocks unlocks = merged ? merged->unlocks : Unlocks();
  for (const AchievementSetup& a : achievementSetup()) {
    auto found = unlocks.find(a.id);
    const std::int64_t at = found == unlocks.end() ? 0 : found->second;
    // The time doubles as the state: 0 means locked, both in the text and in the row's last flag.
    layout.rows.push_back({a.badge, a.name, at ? "unlocked " + localText(at) : "locked", at == 0});
  }
  openServiceScreen(engine_, layout);
}

}  // namespace eng

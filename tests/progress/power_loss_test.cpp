// A power cut at any moment of a save leaves every file of the game loading to what it held
// before the save or to what the save wrote, never to a mix or to nothing.
//
// Each save runs once for real with its system calls recorded. Every prefix of the record
// is then laid onto a copy of the data folder as it stood before the save, the way a power
// cut would leave the disk: writes not yet made durable by the file's fsync are lost, and
// so are new names, renames and removals not yet made durable by the folder's fsync. The
// prefix is also laid on whole, for a disk that happened to keep everything. Each state
// must load to the old or the new content.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "level/level_test_support.h"
#include "multiplayer/mulitplayer_match_statistic.h"
#include "platform/core/engine.h"
#include "platform/core/headless_driver.h"
#include "platform/services/game_service.h"
#include "platform/services/local_game_service.h"
#include "platform/services/local_notification_scheduler.h"
#include "platform/storage/preferences.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/nrbf_test_support.h"
#include "progress/save_load_manager.h"
#include "support/temp_dir.h"
#include "support/test_file_calls.h"

namespace {

using testing_support::DiskStep;
using testing_support::FileCall;
using testing_support::TempDir;
using testing_support::TestFileCalls;

// Relative path in the data folder -> bytes.
using Files = std::map<std::string, std::string>;

std::string plainRead(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Files filesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = plainRead(entry.path());
  return files;
}

void lay(const Files& files, const std::filesystem::path& folder) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

// The disk as the recorded steps leave it: names point at files; each file has what its
// last fsync made durable and what was written since.
class Disk {
 public:
  Disk(const std::filesystem::path& root, const Files& before) : root_(root) {
    for (const auto& [name, bytes] : before) {
      const std::string path = (root / name).lexically_normal().string();
      contents_.push_back({bytes, bytes});
      names_[path] = durableNames_[path] = contents_.size() - 1;
    }
  }

  void apply(const DiskStep& step) {
    const std::string path = std::filesystem::path(step.path).lexically_normal().string();
    switch (step.call) {
      case FileCall::Open:
        contents_.push_back({});
        names_[path] = contents_.size() - 1;
        break;
      case FileCall::Write:
        if (names_.count(path)) contents_[names_[path]].written += step.bytes;
        break;
      case FileCall::Fsync:
        if (names_.count(path)) contents_[names_[path]].durable = contents_[names_[path]].written;
        break;
      case FileCall::Rename: {
        const std::string to = std::filesystem::path(step.to).lexically_normal().string();
        names_[to] = names_.at(path);
        names_.erase(path);
        break;
      }
      case FileCall::Unlink:
        names_.erase(path);
        break;
      case FileCall::FolderFsync:
        for (auto it = durableNames_.begin(); it != durableNames_.end();)
          it = parentOf(it->first) == path ? durableNames_.erase(it) : std::next(it);
        for (const auto& [name, file] : names_)
          if (parentOf(name) == path) durableNames_[name] = file;
        break;
      default:
        break;
    }
  }

  // After a power cut: durable names with durable contents. Without one: everything.
  Files afterPowerCut() const { return filesOf(durableNames_, &Content::durable); }
  Files asWritten() const { return filesOf(names_, &Content::written); }

 private:
  struct Content {
    std::string durable;
    std::string written;
  };
  static std::string parentOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
  Files filesOf(const std::map<std::string, std::size_t>& names, std::string Content::*part) const {
    Files files;
    for (const auto& [name, file] : names)
      files[std::filesystem::path(name).lexically_relative(root_).string()] = contents_[file].*part;
    return files;
  }

  std::filesystem::path root_;
  std::vector<Content> contents_;
  std::map<std::string, std::size_t> names_, durableNames_;
};

struct SaveCase {
  const char* what;
  std::function<void(const std::filesystem::path& data)> before;                      // the data folder before the save
  std::function<void(const std::filesystem::path& data, TestFileCalls& calls)> save;  // starts recording itself
  std::function<std::string(const std::filesystem::path& data)> load;                 // what the game makes of a folder
};

eng::EngineConfig configFor(const std::filesystem::path& data) { return level_test::gameConfig(data); }

// The states of a power cut after each prefix of the save that load to neither the old nor
// the new content, described; empty when there are none.
std::vector<std::string> statesLoadingToAMix(const SaveCase& c, bool leaveOutFileSyncs) {
  TempDir data;
  c.before(data.path());
  TestFileCalls calls;
  calls.leaveOutFileSyncs(leaveOutFileSyncs);
  const Files before = filesIn(data.path());
  c.save(data.path(), calls);
  const std::vector<DiskStep> steps = calls.steps();
  const Files after = filesIn(data.path());
  calls.leaveOutFileSyncs(false);

  auto loadOf = [&](const Files& files) {
    TempDir copy;
    lay(files, copy.path());
    return c.load(copy.path());
  };
  const std::string oldContent = loadOf(before);
  const std::string newContent = loadOf(after);
  std::vector<std::string> mixed;
  if (oldContent == newContent) mixed.push_back("the save changed nothing the game loads");
  if (steps.empty()) mixed.push_back("no steps were recorded");
  Disk disk(data.path(), before);
  for (std::size_t k = 0; k <= steps.size(); ++k) {
    if (k > 0) disk.apply(steps[k - 1]);
    for (const auto& [how, files] :
         {std::pair{"power cut", disk.afterPowerCut()}, std::pair{"kept", disk.asWritten()}}) {
      const std::string loaded = loadOf(files);
      if (loaded != oldContent && loaded != newContent)
        mixed.push_back(std::string(how) + " after " + std::to_string(k) + " of " + std::to_string(steps.size()) +
                        " steps loads to: " + loaded);
    }
  }
  return mixed;
}

std::string bytesOrNone(const std::filesystem::path& file) {
  return std::filesystem::exists(file) ? plainRead(file) : std::string("<none>");
}

// The save record as the save manager takes it up at the start.
std::string loadedRecord(const std::filesystem::path& data) {
  brindle::SaveLoadManager::saveLoadManager.reset();
  eng::Engine engine(configFor(data));
  auto* manager = engine.createObject("Managers")->addComponent<brindle::SaveLoadManager>();
  std::string shown;
  for (int i = 0; i < 8; ++i) shown += std::to_string(manager->finishedLevel[static_cast<std::size_t>(i)]);
  shown += "/";
  for (int i = 0; i < 8; ++i) shown += std::to_string(manager->starsLevel[static_cast<std::size_t>(i)]);
  brindle::SaveLoadManager::saveLoadManager.reset();
  return shown;
}

std::string loadedStatistics(const std::filesystem::path& data) {
  brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
  eng::Engine engine(configFor(data));
  auto* statistics = engine.createObject("Statistics")->addComponent<brindle::MulitplayerMatchStatistic>();
  std::string shown;
  for (const auto& name : statistics->playerNames) shown += (name ? *name : "<null>") + ",";
  for (int wins : statistics->matchesWins) shown += std::to_string(wins) + ",";
  brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
  return shown;
}

std::string loadedPreferences(const std::filesystem::path& data) {
  eng::Preferences prefs(data / "prefs.json");
  return std::to_string(prefs.getInt("Language", -1)) + "," + std::to_string(prefs.getInt("MusicOn", -1));
}

brindle::PlayerData recordWith(int opened, int leaves) {
  brindle::PlayerData data = brindle::freshPlayerData();
  for (int i = 0; i < opened; ++i) data.finishedLevel[static_cast<std::size_t>(i)] = 1;
  data.starsLevel[0] = leaves;
  return data;
}

// Runs frames until the game service has answered.
void pumpService(eng::HeadlessDriver& driver) { driver.step(3); }

const SaveCase kCases[] = {
    {"the save record",
     [](const std::filesystem::path& data) {
       std::ofstream(data / "GameSav120.dat", std::ios::binary) << brindle::encodePlayerData(recordWith(2, 1));
     },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       brindle::SaveLoadManager::saveLoadManager.reset();
       eng::Engine engine(configFor(data));
       auto* manager = engine.createObject("Managers")->addComponent<brindle::SaveLoadManager>();
       manager->UnlockNextLevel(4);
       manager->SaveStars(0, 3);
       calls.startRecording();
       manager->Save();
       brindle::SaveLoadManager::saveLoadManager.reset();
     },
     loadedRecord},
    {"the statistics file",
     [](const std::filesystem::path& data) {
       std::ofstream(data / "MultiplayerSave.dat", std::ios::binary)
           << brindle::nrbf_test::readFixture("match_setup.dat");
     },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
       eng::Engine engine(configFor(data));
       auto* statistics = engine.createObject("Statistics")->addComponent<brindle::MulitplayerMatchStatistic>();
       statistics->SetNames({"Eve", "Fay", "Gus", "Hal"});
       calls.startRecording();
       statistics->Save();
       brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
     },
     loadedStatistics},
    {"the preferences",
     [](const std::filesystem::path& data) { std::ofstream(data / "prefs.json") << R"({"Language": 14})"; },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       eng::Engine engine(configFor(data));
       calls.startRecording();
       engine.prefs().setInt("MusicOn", 0);
     },
     loadedPreferences},
    {"the cloud slot and its metadata",
     [](const std::filesystem::path& data) {
       std::filesystem::create_directories(data / "cloud");
       std::ofstream(data / "cloud/SAVEGAME", std::ios::binary) << brindle::encodePlayerData(recordWith(2, 1));
       std::ofstream(data / "cloud/SAVEGAME.json") << R"({"playedSeconds": 60, "description": "earlier"})";
     },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       eng::HeadlessDriver driver(configFor(data));
       eng::GameService& service = eng::gameService();
       service.activate(true);
       eng::Owner owner(driver.engine().createObject("Owner"));
       service.signIn(eng::SignInPrompt::OncePerRun, owner, [](eng::SignInStatus) {});
       pumpService(driver);
       eng::SavedGame opened;
       service.openSlot("SAVEGAME", owner, [&](eng::SlotStatus, eng::SavedGame game) { opened = game; });
       pumpService(driver);
       calls.startRecording();
       service.writeSlot(opened, {120, "later"}, brindle::encodePlayerData(recordWith(6, 3)), owner,
                         [](eng::SlotStatus, eng::SavedGame) {});
       pumpService(driver);
     },
     // Each of the two files for itself: for the moment between the two writes the slot is
     // new and its played time old.
     nullptr},
    {"the reminder plan",
     [](const std::filesystem::path& data) {
       eng::Engine engine(configFor(data));
       eng::LocalNotificationScheduler scheduler(engine);
       scheduler.registerChannel({"170891", "Reminders", "", 3, false, false, false, false, 0});
       scheduler.send({"Come back", "one", "", "", std::chrono::system_clock::now() + std::chrono::hours(72)},
                      "170891");
       scheduler.waitUntilKept();
     },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       eng::Engine engine(configFor(data));
       eng::LocalNotificationScheduler scheduler(engine);
       calls.startRecording();
       scheduler.send({"Come back", "two", "", "", std::chrono::system_clock::now() + std::chrono::hours(144)},
                      "170891");
       scheduler.waitUntilKept();
     },
     [](const std::filesystem::path& data) { return bytesOrNone(data / "notifications.json"); }},
    {"the achievements",
     [](const std::filesystem::path& data) {
       std::filesystem::create_directories(data / "cloud");
       std::ofstream(data / "cloud/achievements.json") << R"({"brindle-achieve-01": {"unlockedUnixSeconds": 5}})";
     },
     [](const std::filesystem::path& data, TestFileCalls& calls) {
       eng::HeadlessDriver driver(configFor(data));
       eng::GameService& service = eng::gameService();
       service.activate(true);
       eng::Owner owner(driver.engine().createObject("Owner"));
       service.signIn(eng::SignInPrompt::OncePerRun, owner, [](eng::SignInStatus) {});
       pumpService(driver);
       calls.startRecording();
       service.reportAchievement("brindle-achieve-02", 100.0, [](bool) {});
       pumpService(driver);
     },
     [](const std::filesystem::path& data) { return bytesOrNone(data / "cloud/achievements.json"); }},
};

TEST(PowerLoss, EveryStateOfEverySaveLoadsToTheOldOrTheNewContent) {
  for (const SaveCase& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.load) {
      EXPECT_EQ(statesLoadingToAMix(c, false), std::vector<std::string>{});
      continue;
    }
    for (const char* file : {"cloud/SAVEGAME", "cloud/SAVEGAME.json"}) {
      SCOPED_TRACE(file);
      SaveCase single = c;
      single.load = [file](const std::filesystem::path& data) { return bytesOrNone(data / file); };
      EXPECT_EQ(statesLoadingToAMix(single, false), std::vector<std::string>{});
    }
  }
}

// The check itself: with the file's own fsync left out, the folder's fsync makes a name
// durable that points at a file whose bytes are not, and a power cut leaves it empty.
TEST(PowerLoss, ASaveWithoutTheFilesSyncIsCaught) {
  for (const SaveCase& c : kCases) {
    if (!c.load) continue;
    SCOPED_TRACE(c.what);
    const std::vector<std::string> mixed = statesLoadingToAMix(c, true);
    EXPECT_FALSE(mixed.empty());
  }
}

}  // namespace

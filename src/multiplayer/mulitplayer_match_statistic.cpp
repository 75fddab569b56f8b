/*
 * Keeps the series in memory across scene loads and moves it to and from one file. Awake settles
 * which instance is the shared one and then loads; AddWin, SetNames and ResetMatchWins change
 * memory only, until Save writes everything as one record. Load takes a record over whole or not
 * at all, and tells a file the system refuses to open from one whose content is unusable. The
 * first sets fileRefused_, which makes Save try reading again before it replaces anything; the
 * second is moved aside.
 */
#include "multiplayer/mulitplayer_match_statistic.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/progress_warning.h"
#include "progress/record_file.h"

namespace brindle {
namespace {

constexpr const char* kLogPrefix = "MulitplayerMatchStatistic: ";

// The reason the file cannot be adopted, or empty when the record was taken. `refused`:
// the system would not let the file be read, which says nothing of its bytes.
std::string readRecord(const std::string& path, std::optional<brindle::MultiplayerMatchData>& record, bool& refused) {
  // The three checks run from raw bytes to decoded record to usable content, and record is filled
  // only after the last, so a caller never sees a half-accepted one. Only the read step can set
  // refused.
  const auto bytes = readRecordFile(path, &refused);
  if (!bytes) return bytes.message();
  auto decoded = decodeMultiplayerMatchData(*bytes);
  if (!decoded) return decoded.message();
  if (!isUsableMatchData(*decoded)) return describeUnusableMatchData(*decoded);
  record = std::move(decoded).value();
  return {};
}

}  // namespace

// Surviving scene loads matters because each new round reloads the level; without it the win
// counts would start again from zero. The comparison with this keeps the registered instance from
// destroying itself if Awake runs on it again.
void MulitplayerMatchStatistic::Awake() {
  if (mulitplayerMatchStatistic && mulitplayerMatchStatistic.get() != this) {
    // The first instance keeps the series; this copy only reads into itself.
    eng::Engine::current().destroy(&gameObject());
  } else {
    mulitplayerMatchStatistic = this;
    eng::Engine::current().dontDestroyOnLoad(&gameObject());
  }
  Load();
}

// FOLDERNAME brings its own leading slash, so plain joining is enough. An empty folder must give
// an empty path, or the result would point at the root of the file system.
std::string MulitplayerMatchStatistic::statisticsFilePath() const {
  const std::string folder = eng::persistentDataPath();
  return folder.empty() ? std::string() : folder + std::string(FOLDERNAME);
}

void MulitplayerMatchStatistic::SetNames(const std::vector<std::optional<std::string>>& names) {
  for (std::size_t i = 0; i < playerNames.size() && i < names.size(); ++i) playerNames[i] = names[i];
}

void MulitplayerMatchStatistic::ResetMatchWins() { matchesWins.fill(0); }

void MulitplayerMatchStatistic::AddWin(int playerId) {
  if (playerId < 0 || playerId >= MAXNUMBEROFPLAYERS) {
    eng::log(std::string(kLogPrefix) + "AddWin ignored for slot " + std::to_string(playerId));
    return;
  }
  ++matchesWins[static_cast<std::size_t>(playerId)];
}

void MulitplayerMatchStatistic::TestFunctionSetMAtchesandActiveMatch() {
  numberOfMatches = 5;
  activeMatchNumber = 0;
}

// The record is built before any check, so multiplayerMatchData holds the current values even when
// nothing gets written afterwards.
void MulitplayerMatchStatistic::Save() {
  multiplayerMatchData = brindle::MultiplayerMatchData{
      std::vector<std::optional<std::string>>(playerNames.begin(), playerNames.end()),
      std::vector<std::int32_t>(matchesWins.begin(), matchesWins.end()), numberOfMatches, activeMatchNumber};
  const std::string path = statisticsFilePath();
  if (path.empty()) {
    eng::log(std::string(kLogPrefix) + "Save Failed: the run has no data folder");
    return;
  }
  if (fileRefused_) {
    // The series in memory replaces the file whole, so once it reads nothing needs merging;
    // while it does not, the unread file stays as it is.
    bool refused = false;
    const auto bytes = readRecordFile(path, &refused);
    // Only a renewed refusal stops the save. If the read fails for another reason, there is no
    // refused content left to protect and the write goes ahead.
    if (!bytes && refused) {
      eng::log(std::string(kLogPrefix) + "Save Failed: the statistics file still cannot be read (" + bytes.message() +
               "); it is not replaced");
      warnProgressCannotBeSaved();
      return;
    }
    fileRefused_ = false;
  }
  // A failed write is logged and not retried here; the series stays in memory, so a later Save can
  // still write it.
  const eng::Result<void> written = eng::writeFileAtomically(path, encodeMultiplayerMatchData(*multiplayerMatchData));
  if (!written) {
    eng::log(std::string(kLogPrefix) + "Save Failed: " + written.message());
    return;
  }
  eng::log(std::string(kLogPrefix) + "Save Data");
}

void MulitplayerMatchStatistic::Load() {
  const std::string path = statisticsFilePath();
  std::error_code ec;
  // The error_code form of exists reports a failure as false instead of throwing. With no file the
  // members keep the values they have.
  if (path.empty() || !std::filesystem::exists(path, ec)) return;

  std::optional<brindle::MultiplayerMatchData> record;
  bool refused = false;
  const std::string problem = readRecord(path, record, refused);
  // Has to be tested before the missing record: a refused file leaves record empty too, and would
  // otherwise be set aside although nothing is known about its content.
  if (refused) {
    fileRefused_ = true;
    eng::log(std::string(kLogPrefix) + "Statistics file cannot be read (" + problem +
             "); the statistics keep their values, the file is read again before every save");
    return;
  }
  if (!record) {
    // The next setup replaces the file; set aside, whatever it held can still be looked into.
    const std::filesystem::path aside = eng::setAside(path);
    eng::log(std::string(kLogPrefix) + "Statistics file not adopted (" + problem + "); " +
             (aside.empty() ? std::string("it could not be set aside") : "set aside as " + aside.string()));
    return;
  }
  // The loops below index both lists for all four slots and dereference them without a check of
  // their own; they depend on isUsableMatchData having turned down records with missing or short
  // lists.
  multiplayerMatchData = std::move(record);
  for (std::size_t i = 0; i < playerNames.size(); ++i) playerNames[i] = (*multiplayerMatchData->playerNames)[i];
  for (std::size_t i = 0; i < matchesWins.size(); ++i) matchesWins[i] = (*multiplayerMatchData->matchesWins)[i];
  numberOfMatches = multiplayerMatchData->numberOfMatches;
  activeMatchNumber = multiplayerMatchData->activeMatchNumber;
}

ENG_KIND(MulitplayerMatchStatistic) {
  k.field("playerNames", &MulitplayerMatchStatistic::playerNames);
  k.field("matchesWins", &MulitplayerMatchStatistic::matchesWins);
  k.field("numberOfMatches", &MulitplayerMatchStatistic::numberOfMatches);
  k.field("activeMatchNumber", &MulitplayerMatchStatistic::activeMatchNumber);
  k.op("ResetMatchWins", &MulitplayerMatchStatistic::ResetMatchWins);
  k.op("AddWin", &MulitplayerMatchStatistic::AddWin);
  k.op("Save", &MulitplayerMatchStatistic::Save);
  k.op("Load", &MulitplayerMatchStatistic::Load);
  k.op("TestFunctionSetMAtchesandActiveMatch", &MulitplayerMatchStatistic::TestFunctionSetMAtchesandActiveMatch);
}

}  // namespace brindle

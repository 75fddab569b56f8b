#pragma once
// The current multiplayer series: the four player names and the rounds each player slot
// has won since the series began. One instance lives for the whole run; it reads its
// file as soon as it becomes active. Only Save writes the file, and the setup screen calls
// it when a series begins (never at quit), so after a restart the names of the last setup
// come back with zero wins.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "progress/nrbf/match_data.h"

namespace brindle {

class MulitplayerMatchStatistic : public eng::Component {
 public:
  static constexpr int MAXNUMBEROFPLAYERS = 4;
  using Names = std::array<std::optional<std::string>, MAXNUMBEROFPLAYERS>;
  using Wins = std::array<std::int32_t, MAXNUMBEROFPLAYERS>;

  static inline eng::Ref<MulitplayerMatchStatistic> mulitplayerMatchStatistic;
  static constexpr std::string_view FOLDERNAME = "/MultiplayerSave.dat";

  // A name may be missing (null), which is not the same as an empty name.
  Names playerNames{};
  Wins matchesWins{};
  std::int32_t numberOfMatches = 0;
  std::int32_t activeMatchNumber = 0;
  // The record last written or read; none before the first of these.
  std::optional<brindle::MultiplayerMatchData> multiplayerMatchData;

  void Awake() override;

  const Names& PlayerNames() const { return playerNames; }
  void PlayerNames(const Names& names) { playerNames = names; }
  const Wins& MatchesWins() const { return matchesWins; }
  void MatchesWins(const Wins& wins) { matchesWins = wins; }
  std::int32_t NumberOfMatches() const { return numberOfMatches; }
  void NumberOfMatches(std::int32_t value) { numberOfMatches = value; }
  std::int32_t ActiveMatchNumber() const { return activeMatchNumber; }
  void ActiveMatchNumber(std::int32_t value) { activeMatchNumber = value; }
  const std::optional<brindle::MultiplayerMatchData>& MultiplayerMatchData() const { return multiplayerMatchData; }
  void MultiplayerMatchData(std::optional<brindle::MultiplayerMatchData> data) {
    multiplayerMatchData = std::move(data);
  }

  // Takes the first four names; slots past a shorter list keep their names.
  void SetNames(const std::vector<std::optional<std::string>>& names);
  void ResetMatchWins();
  // Slots outside 0 to 3 are ignored (and logged).
  void AddWin(int playerId);
  void Save();
  void Load();
  void TestFunctionSetMAtchesandActiveMatch();

  // The data folder with the file name appended; empty when the run has no data folder.
  std::string statisticsFilePath() const;
  // The file was there but the system would not let it be read (permission, disk error):
  // it is read again before every save and never replaced unread.
  bool statisticsFileRefused() const { return fileRefused_; }

 private:
  bool fileRefused_ = false;
};

}  // namespace brindle

#pragma once
// The round result screen of a multiplayer level: counts the round's win in the match
// statistics, names the winner and ranks the players by the wins of the series, each row
// with one trophy per win. Its next-round button reloads the level.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Canvas;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace eng

namespace brindle {

class HandleWinSituation : public eng::Component {
 public:
  static constexpr int MAXNUMBEROFPLAYERS = 4;

  // The trophy; one copy of it is added to a row per win.
  eng::Ref<eng::Image> pokalImage;
  eng::Ref<eng::Canvas> winCanvas;
  // Entry 0 is the column heading; entries 1 to 4 are the rows of ranks 1 to 4.
  std::vector<eng::Ref<eng::Text>> playerNamesText;
  std::vector<eng::Ref<eng::Text>> rankOrderText;
  eng::Ref<eng::Text> roundWinner;
  // Entry i holds the trophies of rank row i + 1.
  std::vector<eng::Ref<eng::HorizontalLayoutGroup>> pokalGrids;
  std::array<int, MAXNUMBEROFPLAYERS> rankedPlayerArray{};
  std::array<int, MAXNUMBEROFPLAYERS> orderRank{};
  int numberOfPlayers = 2;

  void Start() override;

  // Counts the win of slot winnerID and fills and shows the result screen. The names are
  // the turn manager's slot names.
  void HandleWin(int winnerID, const std::array<std::string, MAXNUMBEROFPLAYERS>& playerNames);
  void StartNextLevel();

  // The slots in descending order of wins, equal wins the higher slot first.
  static std::array<int, MAXNUMBEROFPLAYERS> RankPlayersByWins(const std::array<int, MAXNUMBEROFPLAYERS>& wins,
                                                               int numberOfPlayers);
  // The rank number of each rank row: equal wins share a rank, the next follows without a gap.
  static std::array<int, MAXNUMBEROFPLAYERS> CalculateRankOrder(const std::array<int, MAXNUMBEROFPLAYERS>& wins,
                                                                int numberOfPlayers);

 private:
  void SetOrderRankText();
  std::array<int, MAXNUMBEROFPLAYERS> seriesWins() const;
};

}  // namespace brindle

/*
 * Turns one finished round into a filled result screen. Start finds the screen's parts by tag, and
 * HandleWin then adds the win, reads the series back and derives two parallel arrays: which slot
 * stands in each row, and which rank number that row shows. Rows are filled from these arrays,
 * rows without a player are hidden, and the canvas is enabled last. The win counts belong to
 * MulitplayerMatchStatistic, so they outlast the scene reload in StartNextLevel.
 */
#include "multiplayer/handle_win_situation.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer/name_text.h"
#include "multiplayer/player_preferences.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shared/tags.h"

namespace brindle {

namespace {

// Gives an empty list when no object has the tag; at() then returns null for every row, and
// HandleWin skips those texts instead of failing.
template <class T>
std::vector<eng::Ref<T>> partsOfTagged(std::string_view which) {
  std::vector<eng::Ref<T>> parts;
  if (eng::GameObject* object = eng::Engine::current().findWithTag(which))
    for (T* part : object->getComponentsInChildren<T>()) parts.emplace_back(part);
  return parts;
}

template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

void HandleWinSituation::Start() {
  numberOfPlayers = multiplayer_prefs::playerCount(pref::round_result::MultiPlayer, "HandleWinSituation");
  if (eng::GameObject* screen = eng::Engine::current().findWithTag(tag::WinScreen))
    winCanvas = screen->getComponent<eng::Canvas>();
  playerNamesText = partsOfTagged<eng::Text>(tag::PlayerGrid);
  rankOrderText = partsOfTagged<eng::Text>(tag::RankGrid);
  pokalGrids = partsOfTagged<eng::HorizontalLayoutGroup>(tag::WinsGrid);
  if (eng::GameObject* winner = eng::Engine::current().findWithTag(tag::RoundWinner))
    roundWinner = winner->getComponent<eng::Text>();
}

// Without running statistics all counts are 0: the round winner is still named, but every row then
// shares rank 1 and gets no trophy.
std::array<int, HandleWinSituation::MAXNUMBEROFPLAYERS> HandleWinSituation::seriesWins() const {
  std::array<int, MAXNUMBEROFPLAYERS> wins{};
  if (MulitplayerMatchStatistic* statistics = MulitplayerMatchStatistic::mulitplayerMatchStatistic.get())
    for (std::size_t s = 0; s < wins.size(); ++s) wins[s] = statistics->matchesWins[s];
  return wins;
}

// Expects one call per scene load: trophies are added to the rows and not cleared here, so a
// second call would stack a new set on the old one. AddWin must run before seriesWins, or the
// ranking would miss the round just won.
void HandleWinSituation::HandleWin(int winnerID, const std::array<std::string, MAXNUMBEROFPLAYERS>& playerNames) {
  if (winnerID < 0 || winnerID >= MAXNUMBEROFPLAYERS) {
    eng::log("HandleWinSituation: no player slot " + std::to_string(winnerID));
    return;
  }
  if (MulitplayerMatchStatistic* statistics = MulitplayerMatchStatistic::mulitplayerMatchStatistic.get())
    statistics->AddWin(winnerID);
  else
    eng::log("HandleWinSituation: no match statistics are running; the win is not counted");
  if (eng::Text* line = roundWinner.get()) showName(*line, playerNames[static_cast<std::size_t>(winnerID)]);

  const auto wins = seriesWins();
  rankedPlayerArray = RankPlayersByWins(wins, numberOfPlayers);
  orderRank = CalculateRankOrder(wins, numberOfPlayers);
  SetOrderRankText();

  // Text rows count from 1 because of the heading, the ranked array from 0, hence k - 1. The
  // trophy rows below have no heading and use i directly.
  for (int k = 1; k <= numberOfPlayers; ++k)
    if (eng::Text* name = at(playerNamesText, k))
      showName(*name, playerNames[static_cast<std::size_t>(rankedPlayerArray[static_cast<std::size_t>(k - 1)])]);

  eng::GameObject* trophy = pokalImage ? &pokalImage->gameObject() : nullptr;
  for (int i = 0; i < numberOfPlayers; ++i) {
    eng::HorizontalLayoutGroup* row = at(pokalGrids, i);
    if (!row || !trophy) continue;
    const int count = wins[static_cast<std::size_t>(rankedPlayerArray[static_cast<std::size_t>(i)])];
    // Each copy is switched on explicitly, so the trophy it is made from may itself be inactive.
    for (int n = 0; n < count; ++n) eng::Engine::current().instantiate(*trophy, &row->gameObject())->setActive(true);
  }

  // With 2 players this hides entries 4 and 3; the heading at entry 0 is not reached.
  for (int k = MAXNUMBEROFPLAYERS; k >= numberOfPlayers + 1; --k) {
    if (eng::Text* name = at(playerNamesText, k)) name->gameObject().setActive(false);
    if (eng::Text* rank = at(rankOrderText, k)) rank->gameObject().setActive(false);
  }

  if (eng::Canvas* screen = winCanvas.get()) screen->setEnabled(true);
}

// Picks the best remaining slot once per row. With 3 players and wins {1, 2, 2, 0} the first pass
// takes slot 2, the second slot 1 and the third slot 0, giving {2, 1, 0, 0}. Entries past
// numberOfPlayers stay 0 and are not ranks.
std::array<int, HandleWinSituation::MAXNUMBEROFPLAYERS> HandleWinSituation::RankPlayersByWins(
    const std::array<int, MAXNUMBEROFPLAYERS>& wins, int numberOfPlayers) {
  std::array<int, MAXNUMBEROFPLAYERS> left = wins;
  std::array<int, MAXNUMBEROFPLAYERS> ranked{};
  for (int i = 0; i < numberOfPlayers; ++i) {
    int best = 0;
    int candidate = 0;
    // Greater or equal takes over, so among equal wins the last (highest) slot stays.
    for (int j = 0; j < numberOfPlayers; ++j) {
      const int count = left[static_cast<std::size_t>(j)];
      if (count >= best) candidate = j;
      if (count > best) best = count;
    }
    ranked[static_cast<std::size_t>(i)] = candidate;
    // -1 lies below the 0 that best starts from, so a slot already placed cannot be chosen again,
    // even when the remaining slots have no wins.
    left[static_cast<std::size_t>(candidate)] = -1;
  }
  return ranked;
}

// Wins {1, 2, 2, 0} with 3 players sort to {2, 2, 1, 0} and give ranks 1, 1 and 2. Rows line up
// with RankPlayersByWins because both go by descending wins; numberOfPlayers must not exceed four.
std::array<int, HandleWinSituation::MAXNUMBEROFPLAYERS> HandleWinSituation::CalculateRankOrder(
    const std::array<int, MAXNUMBEROFPLAYERS>& wins, int numberOfPlayers) {
  // All four counts: the absent slots' are 0 and sort last, so the first numberOfPlayers
  // sorted counts are those of the ranked rows.
  std::array<int, MAXNUMBEROFPLAYERS> sorted = wins;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::array<int, MAXNUMBEROFPLAYERS> ranks{};
  ranks[0] = 1;
  for (std::size_t i = 1; i < static_cast<std::size_t>(numberOfPlayers); ++i)
    ranks[i] = sorted[i] < sorted[i - 1] ? ranks[i - 1] + 1 : ranks[i - 1];
  return ranks;
}

void HandleWinSituation::SetOrderRankText() {
  for (int k = 1; k <= numberOfPlayers; ++k)
    if (eng::Text* rank = at(rankOrderText, k))
      rank->setText(std::to_string(orderRank[static_cast<std::size_t>(k - 1)]) + ".");
}

void HandleWinSituation::StartNextLevel() {
  eng::Engine& e = eng::Engine::current();
  e.loadScene(e.activeSceneIndex());
}

// Start does not look up pokalImage, unlike the canvas and the texts, and it overwrites
// numberOfPlayers, so a value set through that field lasts only until Start.
ENG_KIND(HandleWinSituation) {
  k.field("pokalImage", &HandleWinSituation::pokalImage);
  k.field("numberOfPlayers", &HandleWinSituation::numberOfPlayers);
  k.op("StartNextLevel", &HandleWinSituation::StartNextLevel);
}

}  // namespace brindle

// The round result: the ranking rule on its own, and the result screen of a real level.
#include <gtest/gtest.h>

#include <array>

#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer_test_support.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/user_interface.h"

namespace {

using brindle::HandleWinSituation;
using multiplayer_test::MatchRun;
using Four = std::array<int, 4>;

// Both functions answer by row, not by slot: order[i] is the slot shown in row i and ranks[i] is
// the rank printed beside it. Equal wins share a rank, and the next lower count gets the next
// number.
TEST(RoundResult, PlayersRankByWinsHigherSlotFirstAndRanksFollowWithoutGaps) {
  struct Case {
    Four wins;
    int players;
    Four order;  // the first `players` entries count
    Four ranks;
  };
  // In the first case slots 1 and 2 both have 3 wins, so slot 2 comes first and both rank 1. Slot
  // 3 with 1 win follows at rank 2, not 3, and slot 0 is last at rank 3.
  const Case cases[] = {
      {{0, 3, 3, 1}, 4, {2, 1, 3, 0}, {1, 1, 2, 3}},
      {{1, 0, 0, 0}, 2, {0, 1}, {1, 2}},
      {{1, 1, 0, 0}, 2, {1, 0}, {1, 1}},
      {{0, 0, 0, 0}, 3, {2, 1, 0}, {1, 1, 1}},
      {{2, 0, 5, 0}, 3, {2, 0, 1}, {1, 2, 3}},
      {{1, 1, 0, 1}, 4, {3, 1, 0, 2}, {1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins[0] << c.wins[1] << c.wins[2] << c.wins[3] << " of " << c.players);
    const Four order = HandleWinSituation::RankPlayersByWins(c.wins, c.players);
    const Four ranks = HandleWinSituation::CalculateRankOrder(c.wins, c.players);
    // Entries past the player count are left unchecked, because the rule gives them no meaning.
    for (int i = 0; i < c.players; ++i) {
      EXPECT_EQ(order[static_cast<std::size_t>(i)], c.order[static_cast<std::size_t>(i)]) << "row " << i;
      EXPECT_EQ(ranks[static_cast<std::size_t>(i)], c.ranks[static_cast<std::size_t>(i)]) << "row " << i;
    }
  }
}

struct Row {
  std::string rank, name;
  int trophies;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << r.rank << " " << r.name << " " << r.trophies << "}";
}

// Reads the result screen back as a player would see it, top row first. The text lists hold a
// heading at index 0, so the rows begin at 1, and rows that are switched off are left out of the
// returned list.
std::vector<Row> shownRows(HandleWinSituation& result) {
  std::vector<Row> rows;
  for (int k = 1; k <= 4; ++k) {
    eng::Text* name = result.playerNamesText.at(static_cast<std::size_t>(k)).get();
    eng::Text* rank = result.rankOrderText.at(static_cast<std::size_t>(k)).get();
    // A row's name and rank must be switched on or off together; otherwise a lone rank or name
    // would stay on the screen.
    EXPECT_EQ(name->gameObject().activeSelf(), rank->gameObject().activeSelf());
    if (!name->gameObject().activeSelf()) continue;
    // The trophy grids have no heading entry, so row k belongs to grid k - 1. The trophies are
    // counted as the children of the grid's object.
    const int trophies = static_cast<int>(
        result.pokalGrids.at(static_cast<std::size_t>(k - 1))->gameObject().transform().children().size());
    rows.push_back({rank->text, name->text, trophies});
  }
  return rows;
}

TEST(RoundResult, TheScreenShowsWinnerRanksNamesAndOneTrophyPerWinOfTheSeries) {
  MatchRun run;
  run.openLevel(3, {{"MultiPlayer", 4}, {"ActivePlayer3", 1}},
                {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}, {"Player3Name", "Cy"}, {"Player4Name", "Di"}});
  HandleWinSituation* result = run.result();
  ASSERT_EQ(result->playerNamesText.size(), 5u);
  ASSERT_EQ(result->rankOrderText.size(), 5u);
  ASSERT_EQ(result->pokalGrids.size(), 4u);
  EXPECT_FALSE(result->winCanvas->enabled());
  auto* statistics = brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.get();
  // The wins are set so that the coming round creates a tie: slot 2 goes from 2 to 3 and draws
  // level with slot 1. Cy then stands above Bo because the higher slot comes first, and both show
  // rank 1.
  statistics->matchesWins = {0, 3, 2, 1};

  // HandleWin itself adds the win before it fills the rows, so the caller must not count the round
  // a second time.
  result->HandleWin(2, run.manager()->playerNames);
  EXPECT_EQ(statistics->matchesWins, (brindle::MulitplayerMatchStatistic::Wins{0, 3, 3, 1}));
  EXPECT_TRUE(result->winCanvas->enabled());
  EXPECT_EQ(result->roundWinner->text, "Cy");
  EXPECT_EQ(shownRows(*result),
            (std::vector<Row>{{"1.", "Cy", 3}, {"1.", "Bo", 3}, {"2.", "Di", 1}, {"3.", "Ann", 0}}));
  // Index 0 is the column heading, which filling the rows must leave alone.
  EXPECT_EQ(result->playerNamesText[0]->text, "Player");

  // The next round reloads the level with an empty result screen; the wins stay.
  const int index = run.engine().activeSceneIndex();
  run.click("WinScreen/Panel/NextRound");
  run.driver().step();
  EXPECT_EQ(run.engine().activeSceneIndex(), index);
  // The old pointer belongs to the level that was just replaced, so it is compared here but not
  // dereferenced again. The statistics pointer stays usable, because that component survives scene
  // loads.
  ASSERT_NE(run.result(), result);
  EXPECT_FALSE(run.result()->winCanvas->enabled());
  EXPECT_EQ(statistics->matchesWins, (brindle::MulitplayerMatchStatistic::Wins{0, 3, 3, 1}));
}

// The result stands on its own over the level at every screen shape: the level's home button
// behind it cannot be pressed through it, and the result's own buttons can.
TEST(RoundResult, TheResultCoversTheLevelsOwnControlsAtEveryScreenShape) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    MatchRun run(width, height);
    run.openLevel(0, {{"MultiPlayer", 4}}, {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}});
    run.result()->HandleWin(1, run.manager()->playerNames);
    run.driver().step();
    auto& ui = run.engine().extension<eng::UserInterface>();
    eng::GameObject* home = run.engine().find("Hud/HomeButton");
    ASSERT_NE(home, nullptr);
    // Null means that a press at the centre of the home button reaches no control at all, although
    // the button is still in the scene.
    EXPECT_EQ(ui.controlAt(run.centreOf(*home)), nullptr);
    eng::GameObject* panel = run.engine().find("WinScreen/Panel");
    ASSERT_NE(panel, nullptr);
    // This rectangle is in screen pixels, so it can be held against the width and height without
    // the canvas scale.
    const eng::UiRect r = eng::placementOf(*panel, width, height)->screen();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, static_cast<float>(width));
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, static_cast<float>(height));
    // The result's own buttons still take the press.
    eng::GameObject* next = run.engine().find("WinScreen/Panel/NextRound");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(ui.controlAt(run.centreOf(*next)), nullptr);
  }
}

TEST(RoundResult, TwoPlayersShowTwoRowsAndTheOthersAreDeactivated) {
  MatchRun run;
  run.openLevel(0, {{"MultiPlayer", 2}}, {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}});
  auto* statistics = brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.get();
  // The win counts are cleared first so that the expected 1 and 0 come from this round alone,
  // whatever the statistics held after loading.
  statistics->ResetMatchWins();
  run.result()->HandleWin(0, run.manager()->playerNames);
  EXPECT_EQ(run.result()->roundWinner->text, "Ann");
  EXPECT_EQ(shownRows(*run.result()), (std::vector<Row>{{"1.", "Ann", 1}, {"2.", "Bo", 0}}));
  // shownRows skips rows that are switched off, so the two unused rows are checked here on their
  // own.
  for (int k : {3, 4})
    EXPECT_FALSE(run.result()->playerNamesText[static_cast<std::size_t>(k)]->gameObject().activeSelf());
}

// Players 1, 2 and 4: slot 2 wins under player 4's name, in the winner line and the rows.
TEST(RoundResult, UnderThePlayer3SubstitutionTheWinnerLineNamesPlayer4) {
  MatchRun run;
  // Three players with ActivePlayer3 at 0 means that slot 2 plays as player 4. A name is stored
  // for player 3 as well, so the test would notice if Cy were shown instead of Di.
  run.openLevel(1, {{"MultiPlayer", 3}, {"ActivePlayer3", 0}},
                {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}, {"Player3Name", "Cy"}, {"Player4Name", "Di"}});
  brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic->ResetMatchWins();
  eng::GameObject& creature = run.creature(2);
  // The round is won by placing the creature in the finish area and letting time pass, so the name
  // travels the whole way from the level to the result screen instead of being handed to HandleWin
  // by the test.
  creature.transform().setPosition(run.engine().find("Finish")->transform().position());
  run.driver().stepSeconds(0.5);
  EXPECT_EQ(run.result()->roundWinner->text, "Di");
  // Slots 0 and 1 tie at no wins and share rank 2, with Bo above Ann because slot 1 is higher.
  EXPECT_EQ(shownRows(*run.result()), (std::vector<Row>{{"1.", "Di", 1}, {"2.", "Bo", 0}, {"2.", "Ann", 0}}));
}

}  // namespace

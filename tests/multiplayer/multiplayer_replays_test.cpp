// Every committed multiplayer replay plays a whole match from the setup screen: after each
// round the result screen ranks the players by the wins so far, with their trophies, and
// the statistics file keeps the setup's names with zero wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer_test_support.h"
#include "platform/input/replay.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "progress/nrbf/match_data_codec.h"
#include "support/succeeded.h"

namespace {

const std::array<std::string, 4> kTypedNames{"Ann", "Bo", "Cy", "Di"};

struct Match {
  std::vector<int> players;  // 1 to 4
  std::vector<int> winners;  // slot of each round's winner
  std::uint64_t seed = 0;
};

std::vector<int> numbers(const std::string& list) {
  std::vector<int> out;
  for (char c : list)
    if (c >= '0' && c <= '9') out.push_back(c - '0');
  return out;
}

// The first line says what the replay plays: "..., players 1, 2, 4, round winners (slots) 2, 0, 2; play with --seed 7
// ...".
Match matchOf(const std::string& text) {
  std::smatch m;
  const std::string first = text.substr(0, text.find('\n'));
  EXPECT_TRUE(std::regex_search(
      first, m, std::regex(R"(players ([0-9, ]+), round winners \(slots\) ([0-9, ]+); play with --seed ([0-9]+))")))
      << first;
  if (m.empty()) return {};
  return {numbers(m[1]), numbers(m[2]), std::stoull(m[3])};
}

struct Row {
  std::string rank, name;
  int trophies;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << r.rank << " " << r.name << " " << r.trophies << "}";
}

// Ranked by wins, equal wins the higher slot first; equal wins share a rank, the next rank
// follows without a gap.
std::vector<Row> expectedRows(const std::vector<std::string>& slotNames, const std::vector<int>& wins) {
  std::vector<int> slots(slotNames.size());
  for (std::size_t s = 0; s < slots.size(); ++s) slots[s] = static_cast<int>(s);
  std::sort(slots.begin(), slots.end(), [&](int a, int b) {
    return wins[static_cast<std::size_t>(a)] != wins[static_cast<std::size_t>(b)]
               ? wins[static_cast<std::size_t>(a)] > wins[static_cast<std::size_t>(b)]
               : a > b;
  });
  std::vector<Row> rows;
  int rank = 0;
  int previous = -1;
  for (int s : slots) {
    const int w = wins[static_cast<std::size_t>(s)];
    if (w != previous) ++rank;
    previous = w;
    rows.push_back({std::to_string(rank) + ".", slotNames[static_cast<std::size_t>(s)], w});
  }
  return rows;
}

std::vector<Row> shownRows(brindle::HandleWinSituation& result) {
  std::vector<Row> rows;
  for (std::size_t k = 1; k <= 4; ++k) {
    eng::Text* name = result.playerNamesText.at(k).get();
    if (!name->gameObject().activeSelf()) continue;
    rows.push_back({result.rankOrderText.at(k)->text, name->text,
                    static_cast<int>(result.pokalGrids.at(k - 1)->gameObject().transform().children().size())});
  }
  return rows;
}

TEST(MultiplayerReplays, EachReplayPlaysWholeRoundsThatRankAsTheWinsSay) {
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BRINDLE_REPLAYS) + "/multiplayer")) {
    if (entry.path().extension() != ".replay") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = level_test::readFile(entry.path());
    const Match match = matchOf(text);
    ASSERT_FALSE(match.winners.empty());
    auto parsed = eng::parseReplay(text, entry.path().string());
    ASSERT_TRUE(parsed.ok()) << parsed.message();

    testing_support::TempDir data;
    eng::EngineConfig config = level_test::gameConfig(data.path(), parsed->screenWidth, parsed->screenHeight);
    config.seed = match.seed;
    eng::HeadlessDriver driver(config);
    eng::Engine& engine = driver.engine();
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene("MultiplayerSetup")));

    // The slots' names: the players taking part in order, player 4 in the third slot
    // when player 3 is absent.
    std::vector<std::string> slotNames;
    for (int p : match.players) slotNames.push_back(kTypedNames[static_cast<std::size_t>(p - 1)]);
    const std::string level = entry.path().stem().string();

    eng::ReplayPlayer player(parsed->events);
    std::vector<int> wins(slotNames.size(), 0);
    std::size_t round = 0;
    // A handle, not a pointer: the next round's screen may reuse the old one's memory.
    eng::Ref<brindle::HandleWinSituation> counted;
    while (engine.time().unscaledTime < player.endTime() - 1e-9) {
      player.play(engine.time().unscaledTime + eng::HeadlessDriver::kFrameTime + 1e-9, engine.input());
      driver.step();
      brindle::HandleWinSituation* result = engine.findObjectOfType<brindle::HandleWinSituation>();
      if (!result || result == counted.get() || !result->winCanvas || !result->winCanvas->enabled()) continue;
      counted = result;
      ASSERT_EQ(engine.activeSceneName(), level);
      ASSERT_LT(round, match.winners.size()) << "more rounds than the replay says";
      const int winner = match.winners[round++];
      ++wins[static_cast<std::size_t>(winner)];
      SCOPED_TRACE(testing::Message() << "round " << round);
      EXPECT_EQ(result->roundWinner->text, slotNames[static_cast<std::size_t>(winner)]);
      EXPECT_EQ(shownRows(*result), expectedRows(slotNames, wins));
    }
    EXPECT_EQ(round, match.winners.size());

    // Wins live in memory; the file has what the setup wrote.
    auto file = brindle::decodeMultiplayerMatchData(level_test::readFile(data.path() / "MultiplayerSave.dat"));
    ASSERT_TRUE(file.ok()) << file.message();
    ASSERT_TRUE(file->playerNames && file->matchesWins);
    for (int p = 1; p <= 4; ++p) {
      const bool present = std::count(match.players.begin(), match.players.end(), p) > 0;
      EXPECT_EQ(file->playerNames->at(static_cast<std::size_t>(p - 1)),
                present ? kTypedNames[static_cast<std::size_t>(p - 1)] : "Player" + std::to_string(p));
    }
    EXPECT_EQ(*file->matchesWins, (std::vector<std::int32_t>{0, 0, 0, 0}));
    ++played;
  }
  EXPECT_EQ(played, 4);
}

}  // namespace

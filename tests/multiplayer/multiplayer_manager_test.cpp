// The turn manager on the game's own multiplayer levels, with the choices a setup stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "level/game_manager.h"
#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer_test_support.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

using brindle::MultiplayerManager;
using multiplayer_test::MatchRun;

eng::Color paletteEntry(int index) {
  return brindle::GameManager::gameManager->PlayerColors().at(static_cast<std::size_t>(index));
}

eng::Color spriteColour(eng::GameObject& object) { return object.getComponent<eng::SpriteRenderer>()->color; }

std::string shootText(MatchRun& run) { return run.manager()->activePlayerText->text; }

TEST(TurnManager, StartPlacesRotateByThreeTimesURoundedHalvesToEven) {
  struct Case {
    float u;
    int r;
  };
  for (const Case& c : {Case{0, 0}, Case{0.1f, 0}, Case{0.5f / 3, 0}, Case{0.2f, 1}, Case{0.5f, 2}, Case{1.5f / 3, 2},
                        Case{2.5f / 3, 2}, Case{0.84f, 3}, Case{1, 3}})
    EXPECT_EQ(MultiplayerManager::startRotation(c.u), c.r) << c.u;
}

// Every creature stands on start place i = the place of slot (r + i) mod 4, for one r,
// and dies back to that place, not to where the scene put it.
TEST(TurnManager, TheCreaturesKeepTheirCyclicOrderOnTheStartPlacesAndRespawnThere) {
  std::vector<int> rotations;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    MatchRun run;
    run.engine().random().seed(seed);
    run.openLevel(0, {{"MultiPlayer", 4}, {"ActivePlayer3", 1}});
    auto places = run.manager()->startPositions;
    ASSERT_EQ(places.size(), 4u);
    int r = -1;
    for (int candidate = 0; candidate < 4; ++candidate)
      if (std::fabs(run.creature(candidate).transform().position().x - places[0]->transform().position().x) < 0.05f)
        r = candidate;
    ASSERT_GE(r, 0);
    for (int i = 0; i < 4; ++i) {
      const eng::Vec3 place = places[static_cast<std::size_t>(i)]->transform().position();
      eng::GameObject& creature = run.creature((r + i) % 4);
      EXPECT_NEAR(creature.transform().position().x, place.x, 1e-3f);
      EXPECT_EQ(creature.getComponent<brindle::PlayerCollider>()->startPosition, place);
    }
    rotations.push_back(r);

    // Slot 0 dies where it stands after a shot and comes back at its own start place.
    eng::GameObject& first = run.creature(0);
    const eng::Vec3 home = first.getComponent<brindle::PlayerCollider>()->startPosition;
    first.transform().setPosition({home.x + 2, home.y + 2, 0});
    run.driver().step();
    first.getComponent<brindle::PlayerCollider>()->PlayerDied();
    run.driver().stepSeconds(1.6);
    EXPECT_NEAR(first.transform().position().x, home.x, 0.05f);
  }
  // The draw varies with the seed: not every seed gives the same rotation.
  EXPECT_NE(std::count(rotations.begin(), rotations.end(), rotations.front()), static_cast<long>(rotations.size()));
}

TEST(TurnManager, AFreshStoreGivesTwoPlayersNamedPlayer1AndPlayer2InPaletteEntry0) {
  MatchRun run;
  run.openLevel(0);
  MultiplayerManager* m = run.manager();
  EXPECT_EQ(m->numberOfPlayers, 2);
  EXPECT_FALSE(m->isPlayer3Active);
  EXPECT_EQ(m->playerNames[0], "Player1");
  EXPECT_EQ(m->playerNames[1], "Player2");
  EXPECT_EQ(shootText(run), "Player1");
  for (int s : {0, 1}) {
    EXPECT_TRUE(run.creature(s).activeSelf());
    // Set after the controllers gave their creatures the single-player colour (white).
    EXPECT_EQ(spriteColour(run.creature(s)), paletteEntry(0)) << s;
  }
  EXPECT_NE(paletteEntry(0), eng::Color::white());
  EXPECT_FALSE(run.creature(2).activeSelf());
  EXPECT_FALSE(run.creature(3).activeSelf());
  EXPECT_EQ(run.switchedOn(), std::vector<int>{0});
  EXPECT_TRUE(run.marker(0)->activeSelf());
  EXPECT_FALSE(run.marker(1)->activeSelf());
}

TEST(TurnManager, TwoPlayersTakeTurnsZeroOneZeroOneWithRealShots) {
  MatchRun run;
  run.openLevel(0, {{"MultiPlayer", 2}, {"Player1Color", 3}, {"Player2Color", 1}},
                {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}});
  struct Turn {
    int active;
    const char* name;
  };
  const Turn turns[] = {{0, "Ann"}, {1, "Bo"}, {0, "Ann"}, {1, "Bo"}, {0, "Ann"}};
  for (std::size_t t = 0; t + 1 < std::size(turns); ++t) {
    SCOPED_TRACE(t);
    const Turn& now = turns[t];
    EXPECT_EQ(run.switchedOn(), std::vector<int>{now.active});
    EXPECT_EQ(shootText(run), now.name);
    EXPECT_EQ(run.manager()->activePlayerText->color, spriteColour(run.creature(now.active)));
    EXPECT_TRUE(run.marker(now.active)->activeSelf());
    EXPECT_FALSE(run.marker(1 - now.active)->activeSelf());
    const int shotsBefore = run.slot(now.active)->shoots;
    // A real shot straight up, so the creature lands where it stood.
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 at = camera->worldToScreenPoint(run.creature(now.active).transform().position());
    run.driver().pointer({at.x, at.y + 200});
    run.driver().step(3);
    run.driver().keyDown(eng::Key::W);
    run.driver().stepSeconds(0.3);
    run.driver().keyUp(eng::Key::W);
    run.driver().step();
    EXPECT_EQ(run.slot(now.active)->shoots, shotsBefore + 1);
    EXPECT_GT(run.slot(now.active)->rBodyPlayer->velocity().y, 1);
    // Nobody else shoots meanwhile: the flying creature is not ready, the other is switched off.
    run.driver().keyDown(eng::Key::W);
    run.driver().keyUp(eng::Key::W);
    run.driver().stepSeconds(0.4);
    EXPECT_EQ(run.slot(now.active)->shoots, shotsBefore + 1);
    EXPECT_EQ(run.slot(1 - now.active)->shoots, static_cast<int>(t + 1) / 2);
    run.driver().stepSeconds(0.3);
    EXPECT_EQ(run.manager()->turnCounter, static_cast<int>(t) + 1);
    // Landed again before the next turn.
    run.driver().stepSeconds(2);
    EXPECT_EQ(run.creature(turns[t + 1].active).getComponent<eng::Animator>()->currentState(), "Blink");
  }
}

TEST(TurnManager, WithoutPlayer3TheThirdSlotPlaysUnderPlayer4sNameAndColour) {
  MatchRun run;
  run.openLevel(1,
                {{"MultiPlayer", 3},
                 {"ActivePlayer3", 0},
                 {"Player1Color", 3},
                 {"Player2Color", 1},
                 {"Player3Color", 2},
                 {"Player4Color", 5}},
                {{"Player1Name", "Ann"}, {"Player2Name", "Bo"}, {"Player3Name", "Cy"}, {"Player4Name", "Di"}});
  MultiplayerManager* m = run.manager();
  EXPECT_EQ(m->numberOfPlayers, 3);
  EXPECT_EQ(m->playerNames[2], "Di");
  EXPECT_EQ(spriteColour(run.creature(0)), paletteEntry(3));
  EXPECT_EQ(spriteColour(run.creature(1)), paletteEntry(1));
  EXPECT_EQ(spriteColour(run.creature(2)), paletteEntry(5));
  EXPECT_TRUE(run.creature(2).activeSelf());
  EXPECT_FALSE(run.creature(3).activeSelf());
  std::vector<std::string> named;
  for (int turn = 0; turn < 4; ++turn) {
    named.push_back(shootText(run));
    run.passTurn();
    run.driver().stepSeconds(0.6);
  }
  EXPECT_EQ(named, (std::vector<std::string>{"Ann", "Bo", "Di", "Ann"}));
}

// A hand-edited store: the player count is clamped, a colour outside the palette is entry 0.
TEST(TurnManager, StoredValuesOutsideTheirRangeAreBroughtBackAndLogged) {
  struct Case {
    int stored, players;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{5, 4}, Case{-3, 2}, Case{4, 4}}) {
    SCOPED_TRACE(c.stored);
    MatchRun run;
    run.openLevel(2, {{"MultiPlayer", c.stored},
                      {"ActivePlayer3", 1},
                      {"Player1Color", 9},
                      {"Player2Color", -1},
                      {"Player3Color", 4}});
    EXPECT_EQ(run.manager()->numberOfPlayers, c.players);
    EXPECT_EQ(run.result()->numberOfPlayers, c.players);
    EXPECT_EQ(run.logged("MultiplayerManager: stored player count " + std::to_string(c.stored) +
                         " is outside 2 to 4; playing with " + std::to_string(c.players)),
              c.stored != c.players);
    EXPECT_EQ(spriteColour(run.creature(0)), paletteEntry(0));
    EXPECT_EQ(spriteColour(run.creature(1)), paletteEntry(0));
    EXPECT_EQ(spriteColour(run.creature(2)), paletteEntry(4));
    EXPECT_TRUE(run.logged("MultiplayerManager: stored Player1Color 9 is outside 0 to 5; using palette entry 0"));
  }
}

TEST(TurnManager, BlockPlayersLeavesSlot0AbleToShoot) {
  MatchRun run;
  run.openLevel(0, {{"MultiPlayer", 4}, {"ActivePlayer3", 1}});
  run.manager()->BlockPlayers();
  EXPECT_FALSE(run.slot(0)->isShootBlocked);
  for (int s = 1; s < 4; ++s) EXPECT_TRUE(run.slot(s)->isShootBlocked) << s;
  run.shoot(0);
  EXPECT_EQ(run.slot(0)->shoots, 1);
  // A blocked slot that dies stays blocked after its reset; slot 0 comes back able to shoot.
  for (int s : {0, 1}) run.creature(s).getComponent<brindle::PlayerCollider>()->PlayerDied();
  run.driver().stepSeconds(1.6);
  EXPECT_FALSE(run.slot(0)->isShootBlocked);
  EXPECT_TRUE(run.slot(1)->isShootBlocked);
}

// Puts the creature of a slot at rest in the finish area.
void finishWith(MatchRun& run, int slot) {
  eng::GameObject* finish = run.engine().find("Finish");
  eng::GameObject& creature = run.creature(slot);
  creature.transform().setPosition(finish->transform().position());
  creature.getComponent<eng::Rigidbody2D>()->setVelocity({0, 0});
  run.driver().stepSeconds(0.5);
}

TEST(TurnManager, TheFirstCreatureToFinishWinsTheRoundAndThenNobodyShoots) {
  for (int winner : {0, 1, 3}) {
    SCOPED_TRACE(winner);
    MatchRun run;
    run.openLevel(0, {{"MultiPlayer", 4}, {"ActivePlayer3", 1}}, {{"Player2Name", "Bo"}, {"Player4Name", "Di"}});
    auto* statistics = brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.get();
    const auto winsBefore = statistics->matchesWins;
    // Slot 0 shoots; the turn hand-over is still pending when the round is decided.
    run.shoot(0, 0.3);
    finishWith(run, winner);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(run.slot(s)->multiplayerWinner, s == winner) << s;
      EXPECT_TRUE(run.slot(s)->isShootBlocked) << s;
    }
    EXPECT_TRUE(run.result()->winCanvas->enabled());
    EXPECT_EQ(statistics->matchesWins[static_cast<std::size_t>(winner)],
              winsBefore[static_cast<std::size_t>(winner)] + 1);
    EXPECT_EQ(run.result()->roundWinner->text, run.manager()->playerNames[static_cast<std::size_t>(winner)]);

    // A second creature in the finish counts for nothing.
    const int other = (winner + 1) % 4;
    finishWith(run, other);
    EXPECT_FALSE(run.slot(other)->multiplayerWinner);
    EXPECT_EQ(statistics->matchesWins[static_cast<std::size_t>(other)], winsBefore[static_cast<std::size_t>(other)]);

    // Neither the turn hand-over nor a death's reset lets anyone shoot again.
    run.driver().stepSeconds(1);
    run.creature(2).getComponent<brindle::PlayerCollider>()->PlayerDied();
    run.driver().stepSeconds(2);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(run.slot(s)->isShootBlocked) << s;
    const auto on = run.switchedOn();
    ASSERT_EQ(on.size(), 1u);
    const int shots = run.slot(on[0])->shoots;
    run.shoot(on[0]);
    EXPECT_EQ(run.slot(on[0])->shoots, shots);

    // Nothing of the single-player win: no rating, nothing saved.
    EXPECT_EQ(level_test::logIndex(run.engine().log(), "StarCalculation:"), -1);
    EXPECT_EQ(level_test::logIndex(run.engine().log(), "PlayerCollider: not saved"), -1);
    EXPECT_FALSE(std::filesystem::exists(run.saveFile()));
  }
}

}  // namespace

// The setup screen of the game's own assets, driven through its controls at their places
// on the screen, as a person would.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/game_manager.h"
#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer/multiplayer_player_select.h"
#include "multiplayer/multiplayr_level_select.h"
#include "multiplayer_test_support.h"
#include "platform/core/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progress/nrbf/match_data_codec.h"

namespace {

using brindle::MultiplayerPlayerSelect;
using multiplayer_test::MatchRun;

// Drives the setup scene with clicks and key presses on a headless engine, then checks what it
// leaves behind: the select component's state, the preferences, the statistics file and the scene
// loaded next. Each test calls open() first, which starts a new run and fetches the select
// component that the checks read. That component belongs to the loaded scene, so the tests read it
// only before another scene takes over. loadedIndex() steps a frame before it reads the index,
// because a click only requests the load.
class SetupScreen : public ::testing::Test {
 protected:
  // The old run is destroyed before the new one is built, so two engines never live side by side
  // when a test opens several screens.
  void open(int width = 1280, int height = 720) {
    run.reset();
    run = std::make_unique<MatchRun>(width, height);
    run->openSetup();
    select = run->driver().get<MultiplayerPlayerSelect>();
    ASSERT_NE(select, nullptr);
  }
  eng::Preferences& prefs() { return run->engine().prefs(); }
  // Players count from 0 here and from 1 in the scene: panel(2) is "Setup/Player3".
  std::string panel(int player) { return "Setup/Player" + std::to_string(player + 1); }
  // The button toggles, so a second call for the same player takes the ready state back.
  void ready(int player) { run->click(panel(player) + "/Ready"); }
  // Replaces the name in a player's field by typing, as on a keyboard.
  void typeName(int player, const std::string& name) {
    run->click(panel(player) + "/Name");
    // An empty new name types nothing over the old one, so the field has to be cleared by key.
    // Twenty presses are more than the sixteen characters a field accepts from typing.
    for (int i = 0; i < 20; ++i) {
      run->driver().keyDown(eng::Key::Backspace);
      run->driver().keyUp(eng::Key::Backspace);
      run->driver().step();
    }
    run->engine().input().queueText(name);
    run->driver().step();
    run->driver().keyDown(eng::Key::Return);
    run->driver().step();
  }
  // The scene the frame's end loads (ready and picks request a load at frame end).
  int loadedIndex() {
    run->driver().step();
    return run->engine().activeSceneIndex();
  }

  std::unique_ptr<MatchRun> run;
  // Borrowed from the scene inside run; open() fetches it again because the old one goes with the
  // old run.
  MultiplayerPlayerSelect* select = nullptr;
};

TEST_F(SetupScreen, AFreshDeviceShowsPlayer1To4InColours3125AndHandsThePaletteOn) {
  open();
  // The fallback 0 tells a key that was never stored from the expected two players.
  EXPECT_EQ(prefs().getInt("MultiPlayer", 0), 2);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(select->inputFields[static_cast<std::size_t>(k)]->text, "Player" + std::to_string(k + 1));
  // Indexes into the six-colour palette, by player: player 1 has entry 3, player 4 entry 5.
  const std::array<int, 4> colours{3, 1, 2, 5};
  const auto& palette = brindle::GameManager::gameManager->PlayerColors();
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(palette[i], select->playerColorsImage[i]->color) << i;
    // Equality alone would also pass if a swatch and its palette entry were both fully
    // transparent.
    EXPECT_NE(palette[i].a, 0);
  }
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(select->playerColorNr[k], colours[k]);
    EXPECT_EQ(select->playerImage[k]->color, palette[static_cast<std::size_t>(colours[k])]);
    EXPECT_EQ(select->textNameColor[k]->color, palette[static_cast<std::size_t>(colours[k])]);
  }
  EXPECT_FALSE(run->engine().find(panel(2)));  // players 3 and 4 start absent
  EXPECT_TRUE(run->engine().find("Setup/AddPlayer3"));
  // The highlight is the image's alpha: 1 for the chosen level, 0 for another. Level 0 is marked
  // before anything is clicked.
  EXPECT_EQ(select->multiLevelSelect->image[0]->color.a, 1);
  EXPECT_EQ(select->multiLevelSelect->image[1]->color.a, 0);
}

TEST_F(SetupScreen, EveryoneReadyStoresNamesAndColoursOpensASeriesAndLoadsTheLevel) {
  open();
  typeName(0, "Ann");
  typeName(1, "");  // an empty name is stored as the player's default
  // Swatches count from 0, unlike the panels: "Swatch4" is colour number 4, while panel(1) is
  // "Setup/Player2".
  run->click("Setup/Swatch4");
  run->click(panel(1));  // a tap on the panel gives player 2 the colour picked
  EXPECT_EQ(select->playerColorNr[1], 4);
  ready(0);
  // Index 3 is the setup scene itself: one ready player out of two starts nothing.
  EXPECT_EQ(run->engine().activeSceneIndex(), 3);
  ready(1);
  EXPECT_EQ(loadedIndex(), 9);  // no level picked: multiplayer level 0
  EXPECT_EQ(prefs().getString("Player1Name", ""), "Ann");
  EXPECT_EQ(prefs().getString("Player2Name", ""), "Player2");
  // Absent players are stored too: player 3 with the default name, player 4 with the starting
  // colour 5.
  EXPECT_EQ(prefs().getString("Player3Name", ""), "Player3");
  EXPECT_EQ(prefs().getInt("Player2Color", -1), 4);
  EXPECT_EQ(prefs().getInt("Player4Color", -1), 5);
  auto* statistics = brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.get();
  EXPECT_EQ(statistics->playerNames[0], "Ann");
  EXPECT_EQ(statistics->playerNames[3], "Player4");
  EXPECT_EQ(statistics->matchesWins, (brindle::MulitplayerMatchStatistic::Wins{0, 0, 0, 0}));
  // Decoded from the file on disk, so the names must have been written and not just held in
  // memory.
  auto file = brindle::decodeMultiplayerMatchData(level_test::readFile(run->dataDir() / "MultiplayerSave.dat"));
  ASSERT_TRUE(file.ok()) << file.message();
  ASSERT_TRUE(file->playerNames);
  EXPECT_EQ(file->playerNames->at(0), "Ann");
  EXPECT_EQ(file->playerNames->at(1), "Player2");
}

TEST_F(SetupScreen, NamesAreCutAtSixteenCharactersAndTakeNoControlCharacters) {
  open();
  // Of these 21 letters the first 16 end at "p".
  typeName(0, "Abcdefghijklmnopqrstu");
  EXPECT_EQ(select->inputFields[0]->text, "Abcdefghijklmnop");
  // Tab, escape and line break are dropped one by one, while the printable "[2J" after the escape
  // stays as ordinary text.
  typeName(1, "Bo\tb\x1b[2J\n");
  EXPECT_EQ(select->inputFields[1]->text, "Bob[2J");
  ready(0);
  ready(1);
  EXPECT_EQ(prefs().getString("Player1Name", ""), "Abcdefghijklmnop");
  EXPECT_EQ(prefs().getString("Player2Name", ""), "Bob[2J");
}

TEST_F(SetupScreen, PlayersOneTwoAndFourStoreThreePlayersWithoutPlayer3) {
  open();
  // Preset to 1 so that the 0 expected below can only come from the screen writing it.
  prefs().setInt("ActivePlayer3", 1);
  run->click("Setup/AddPlayer4");
  // This counts the players taking part, not the highest number: 1, 2 and 4 make three.
  EXPECT_EQ(select->playerNR, 3);
  EXPECT_EQ(prefs().getInt("MultiPlayer", 0), 3);
  EXPECT_EQ(prefs().getInt("ActivePlayer3", -1), 0);
  EXPECT_TRUE(run->logged("Set Player 3 Inactive"));
  run->click("Setup/AddPlayer3");
  EXPECT_EQ(prefs().getInt("MultiPlayer", 0), 4);
  EXPECT_EQ(prefs().getInt("ActivePlayer3", -1), 1);
  run->click(panel(2) + "/Remove");
  EXPECT_EQ(prefs().getInt("ActivePlayer3", -1), 0);
  run->click("Setup/LevelPick/Level2");
  // Player 3 (index 2) is absent and must not hold up the start.
  for (int p : {0, 1, 3}) ready(p);
  // Multiplayer level n is scene index 9 + n, here 9 + 2 = 11.
  EXPECT_EQ(loadedIndex(), 11);
}

TEST_F(SetupScreen, ReadyTwiceIsNotReadyAndAPlayerWhoLeavesIsNoLongerReady) {
  open();
  run->click("Setup/AddPlayer3");
  ready(2);
  EXPECT_TRUE(select->readyClick[2]);
  EXPECT_TRUE(select->readyImage[2]->gameObject().activeSelf());
  ready(0);
  ready(0);  // twice: not ready
  EXPECT_FALSE(select->readyClick[0]);
  EXPECT_FALSE(select->readyImage[0]->gameObject().activeSelf());
  run->click(panel(2) + "/Remove");
  EXPECT_FALSE(select->readyClick[2]);
  EXPECT_FALSE(select->readyImage[2]->gameObject().activeSelf());
  // Back to two players: "ActivePlayer3" keeps the value of the three-player check.
  EXPECT_EQ(prefs().getInt("ActivePlayer3", -1), 1);
  EXPECT_EQ(prefs().getInt("MultiPlayer", -1), 2);
  // Player 2 is now the only one ready: player 1's second click undid the first, and player 3 has
  // left.
  ready(1);
  EXPECT_EQ(loadedIndex(), 3);  // player 1 is not ready
  // Seen before the frame ends and the level replaces the screen: nothing more is pressed.
  select->PlayerReady(0);
  // PlayerReady is called directly because click() ends by stepping a frame, which could carry out
  // the load and remove these buttons before they are looked at.
  for (const auto& button : select->readyButton) EXPECT_FALSE(button->interactable);
  EXPECT_EQ(loadedIndex(), 9);
}

TEST_F(SetupScreen, PickingALevelHighlightsOnlyItAndHomeGoesToTheStartScreen) {
  open();
  // Level 3 comes first so that the second pass also shows its highlight being taken off when
  // level 1 is picked.
  for (int level : {3, 1}) {
    run->click("Setup/LevelPick/Level" + std::to_string(level));
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(select->multiLevelSelect->image[static_cast<std::size_t>(k)]->color.a, k == level ? 1 : 0) << k;
  }
  // The button toggles the picker, which is open at the start: one click hides it, the next brings
  // it back.
  run->click("Setup/Levels");
  EXPECT_FALSE(run->engine().find("Setup/LevelPick"));
  run->click("Setup/Levels");
  EXPECT_TRUE(run->engine().find("Setup/LevelPick"));
  run->click("Setup/Home");
  EXPECT_EQ(loadedIndex(), 0);
}

// At 4:3, 16:9 and 19.5:9 every control lies on the screen and none covers another.
TEST_F(SetupScreen, EveryControlIsOnTheScreenAndClearOfTheOthersAtThreeShapes) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // Each shape gets a new run, so players 3 and 4 are absent again and have to be added to fill
    // all four panels.
    open(width, height);
    run->click("Setup/AddPlayer3");
    run->click("Setup/AddPlayer4");
    std::vector<std::pair<std::string, eng::UiRect>> boxes;
    for (eng::Selectable* control : run->engine().findObjectsOfType<eng::Selectable>()) {
      auto placement = eng::placementOf(control->gameObject(), width, height);
      ASSERT_TRUE(placement);
      const eng::UiRect r = placement->screen();
      EXPECT_GE(r.x, 0) << control->gameObject().name;
      EXPECT_GE(r.y, 0) << control->gameObject().name;
      EXPECT_LE(r.x + r.width, static_cast<float>(width)) << control->gameObject().name;
      EXPECT_LE(r.y + r.height, static_cast<float>(height)) << control->gameObject().name;
      boxes.emplace_back(eng::objectPath(control->gameObject()), r);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // The test below asks whether one path starts with the other plus a slash. The slash
        // demands a real parent, such as "Setup/Player1" for "Setup/Player1/Ready", and not just a
        // name that begins alike.
        const auto& [a, ra] = boxes[i];
        const auto& [b, rb] = boxes[j];
        // Controls inside a panel lie on it by design.
        if (a.rfind(b + "/", 0) == 0 || b.rfind(a + "/", 0) == 0) continue;
        // Two boxes are apart if one ends before the other begins on either axis. Touching edges
        // pass: a box from x 0 to 100 is clear of one starting at 100.
        const bool apart =
            ra.x + ra.width <= rb.x || rb.x + rb.width <= ra.x || ra.y + ra.height <= rb.y || rb.y + rb.height <= ra.y;
        EXPECT_TRUE(apart) << a << " covers " << b;
      }
  }
}

}  // namespace

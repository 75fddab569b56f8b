// What a person sees and hears of a level: the win screen and its leaves, the creature's
// colour, picture, trail and arrow, the sounds, and the buttons pressed with the pointer.
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level/star_calculation.h"
#include "level_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "progress/save_load_manager.h"

namespace {

using level_test::GameRun;

// Plays short pieces of a level on the headless engine and checks what then shows and sounds. Each
// test makes a GameRun, then a Level, whose constructor loads the scene and runs its first frame,
// so preferences have to be set in between. The Level keeps raw pointers to objects found in that
// scene and owns none of them. Tests that need a win call win(), which sets up the shot count and
// the creature's place and leaves it to the game's own frames to bring up the win screen.
struct Level {
  explicit Level(GameRun& run, const char* scene = "Level_1") {
    run.load(scene);
    body = run.engine().findObjectOfType<brindle::PlayerCollider>();
    controller = body->playerController.get();
    winScreen = run.engine().findWithTag("WinScreenStars");
  }
  // The position is a fixed spot in Level_1, the scene loaded by the tests that call this. The
  // shot count goes in before the frames run because the leaves are worked out from it: 4 shots
  // give two leaves, 9 give none.
  void win(GameRun& run, int shots) {
    controller->shoots = shots;
    // With no gravity and, below, no velocity, the body stays where it is put during both frames
    // instead of falling or flying off the spot.
    body->playerRigb->gravityScale = 0;
    body->gameObject().transform().setPosition({2.5f, -2.95f});
    body->playerRigb->setVelocity({0, 0});
    run.driver().step(2);
  }
  eng::Canvas* canvas() const { return winScreen->getComponent<eng::Canvas>(); }
  eng::Animator* leaves() const { return winScreen->getComponent<eng::Animator>(); }

  brindle::PlayerCollider* body = nullptr;
  brindle::PlayerController* controller = nullptr;
  eng::GameObject* winScreen = nullptr;
};

TEST(LevelLook, TheWinScreenShowsTheLeavesWonAndPlaysTheWinSound) {
  struct Case {
    int shots;
    const char* state;
  };
  for (Case c : {Case{1, "3_Leave"}, Case{4, "2_Leave"}, Case{6, "1_Leave"}, Case{9, "No_Leave"}}) {
    // A new run for each case has its own data folder, so leaves saved by one win can't affect the
    // next.
    GameRun run;
    Level level(run);
    // The canvas must start disabled, or finding it enabled after the win would prove nothing.
    ASSERT_FALSE(level.canvas()->enabled());
    level.win(run, c.shots);
    EXPECT_TRUE(level.canvas()->enabled()) << c.shots;
    EXPECT_EQ(level.leaves()->currentState(), c.state) << c.shots;
    EXPECT_TRUE(run.engine().findObjectOfType<brindle::StarCalculation>()->winAudio->enabled());
    auto* sound =
        static_cast<eng::AudioSource*>(run.engine().findObjectOfType<brindle::StarCalculation>()->winAudio.get());
    EXPECT_TRUE(sound->isPlaying()) << c.shots;
  }
}

TEST(LevelLook, AWinWithSoundOffIsSilent) {
  GameRun run;
  // Set before the Level is built, so the scene already starts with sound off.
  run.engine().prefs().setInt("SoundOn", 0);
  Level level(run);
  level.win(run, 1);
  auto* sound =
      static_cast<eng::AudioSource*>(run.engine().findObjectOfType<brindle::StarCalculation>()->winAudio.get());
  EXPECT_FALSE(sound->isPlaying());
}

TEST(LevelLook, ACompletedVideoReplaysTheLeavesWithOneMore) {
  GameRun run;
  Level level(run);
  run.driver().step(5);
  level.win(run, 6);
  ASSERT_EQ(level.leaves()->currentState(), "1_Leave");
  // The reward button, pressed with the pointer: the win screen's middle, below the leaves.
  run.driver().click({640, 240});
  // Time for the video to complete and the leaves to replay; the state then goes from one leaf to
  // two.
  run.driver().stepSeconds(1.5);
  EXPECT_EQ(level.leaves()->currentState(), "2_Leave");
  // The saved result has to grow along with the picture. The array counts from 0, so Level_1 is
  // entry 0.
  EXPECT_EQ(brindle::SaveLoadManager::saveLoadManager->starsLevel[0], 2);
}

TEST(LevelLook, TheNextLevelButtonLoadsTheNextLevelBehindTheLoadingImage) {
  GameRun run;
  Level level(run);
  level.win(run, 1);
  run.driver().click({790, 240});
  run.driver().step();
  // One frame after the click the win screen is already gone and the loading image is up; the
  // scene itself changes only during the wait below.
  EXPECT_FALSE(level.canvas()->enabled());
  EXPECT_TRUE(run.engine().find("LevelHud/LoadingCanvas")->getComponent<eng::Canvas>()->enabled());
  run.driver().stepSeconds(2.1);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
}

TEST(LevelLook, TheCreatureWearsThePlayersColourAndDiesOutOfSight) {
  GameRun run;
  run.engine().prefs().setInt("PlayerColor", 2);
  Level level(run, "Level_4");
  auto* sprite = level.body->gameObject().getComponent<eng::SpriteRenderer>();
  auto* trail = level.body->gameObject().getComponent<eng::TrailRenderer>();
  // The preference is an index into this array, so the test compares with the entry itself and
  // holds even if the palette changes.
  const eng::Color orange = brindle::GameManager::gameManager->playerColor[2];
  EXPECT_EQ(sprite->color, orange);
  EXPECT_EQ(trail->startColor, orange);

  level.body->PlayerDied();
  EXPECT_FALSE(sprite->enabled());
  EXPECT_FALSE(trail->enabled());
  // Death hides the sprite and trail at once, and both must be back after this wait.
  run.driver().stepSeconds(1.6);
  EXPECT_TRUE(sprite->enabled());
  EXPECT_TRUE(trail->enabled());
}

TEST(LevelLook, TheArrowTurnsRedAsTheForceGrows) {
  GameRun run;
  Level level(run);
  auto* picture = level.controller->directionArrow->transform().child(0)->getComponent<eng::SpriteRenderer>();
  run.driver().pointer({900, 600});
  run.driver().step();
  run.driver().keyDown(eng::Key::W);
  run.driver().step();
  // The step after the key press already held W for one frame, so that frame is taken off to make
  // 0.75 s in all. Full force takes 1.5 s, so this is half: green and blue fall from 1 to 0.5
  // while red stays at 1.
  run.driver().stepSeconds(0.75 - run.driver().kFrameTime);
  EXPECT_NEAR(picture->color.g, 0.5f, 0.02f);
  EXPECT_NEAR(picture->color.b, 0.5f, 0.02f);
  EXPECT_EQ(picture->color.r, 1);
  run.driver().keyUp(eng::Key::W);
  run.driver().step();
  EXPECT_EQ(picture->color, eng::Color::white());
}

TEST(LevelLook, TheMusicSwitchMutesTheMusicPlayer) {
  GameRun run;
  Level level(run);
  auto* music = brindle::GameManager::gameManager->gameObject().getComponent<eng::AudioSource>();
  ASSERT_NE(music, nullptr);
  brindle::GameManager::gameManager->ToggleAudio(0);
  EXPECT_TRUE(music->mute);
  brindle::GameManager::gameManager->ToggleAudio(1);
  EXPECT_FALSE(music->mute);
}

}  // namespace

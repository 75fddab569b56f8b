// Each chapter's levels play their own tune on the one music player.
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level_test_support.h"
#include "platform/audio/audio_source.h"

namespace {

using level_test::GameRun;

// Goes through the manager's static pointer on each call, so it needs a loaded scene that has
// brought the manager in.
eng::AudioSource& musicPlayer() { return *brindle::GameManager::gameManager->audioSource.get(); }

TEST(ChapterMusic, EachChapterPlaysItsOwnTuneAndKeepsTheMute) {
  struct Case {
    const char* scene;
    const char* clip;
  };
  // One run for the whole table, so the same player has to change tunes, and the last row goes
  // back from the fourth tune to the first.
  GameRun run;
  for (Case c : {Case{"Level_1", "music.ogg"}, Case{"Level_16", "music_2.ogg"}, Case{"Level_31", "music_3.ogg"},
                 Case{"Level_60", "music_4.ogg"}, Case{"Level_15", "music.ogg"}}) {
    run.load(c.scene);
    EXPECT_EQ(musicPlayer().clip, c.clip) << c.scene;
    EXPECT_TRUE(musicPlayer().isPlaying()) << c.scene;
  }
  brindle::GameManager::gameManager->ToggleAudio(0);
  run.load("Level_45");
  EXPECT_EQ(musicPlayer().clip, "music_4.ogg");
  EXPECT_TRUE(musicPlayer().mute);
}

}  // namespace

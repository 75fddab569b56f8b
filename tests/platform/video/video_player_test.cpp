/*
 * Checks that a video player shows its pictures, loops, and reports its end by the engine's game
 * time, and that a clip it cannot play still reports an end. The fixture builds the player on an
 * inactive object, registers a listener that notes the time of each end, then activates the object
 * to start playback. The tests step the headless driver and look at the current frame's middle
 * pixel and at the noted ends. A last test repeats the run with an audio device open.
 */
#include "platform/video/video_player.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/headless_driver.h"
#include "support/quiet_config.h"
#include "support/scoped_environment.h"

namespace {

using testing_support::quietConfig;

// Notes each end it hears of.
class EndWatcher : public eng::Component {
 public:
  // Filled by the listener that makePlayer registers, not by the component itself.
  std::vector<double> endsAt;  // game time of each end
};

class Video : public ::testing::Test {
 protected:
  eng::VideoPlayer* makePlayer(const std::string& clip, bool loop = false) {
    auto* object = engine.createObject("Intro");
    // Inactive during the setup, so that the clip, the loop flag and the listener are in place
    // when activation starts the playback. A clip that fails to open would otherwise have nobody
    // to report to.
    object->setActive(false);
    auto* player = object->addComponent<eng::VideoPlayer>();
    player->clip = clip;
    player->isLooping = loop;
    watcher = engine.createObject("Watcher")->addComponent<EndWatcher>();
    player->addEndListener(*watcher, [this](eng::VideoPlayer&) { watcher->endsAt.push_back(engine.time().time); });
    object->setActive(true);  // plays on awake
    return player;
  }
  // The colour of the picture's middle pixel.
  static std::array<int, 3> middle(const eng::VideoPlayer& p) {
    const eng::PixelImage* f = p.frame();
    // Index of the middle pixel's first byte, at four bytes a pixel. For 64 x 36 that is (18 * 64
    // + 32) * 4 = 4736. The frame must not be null here.
    std::size_t i = (static_cast<std::size_t>(f->height / 2) * static_cast<std::size_t>(f->width) +
                     static_cast<std::size_t>(f->width / 2)) *
                    4;
    return {f->rgba[i], f->rgba[i + 1], f->rgba[i + 2]};
  }

  // Declared before the reference below, which is initialised from it.
  eng::HeadlessDriver driver{quietConfig()};
  eng::Engine& engine = driver.engine();
  EndWatcher* watcher = nullptr;
};

TEST_F(Video, AVideoShowsItsPicturesOnTheGameClockAndEndsOnce) {
  auto* player = makePlayer("colours.mp4");
  // The first picture is there right after activation, before any frame has been stepped.
  ASSERT_NE(player->frame(), nullptr);
  EXPECT_EQ(player->frame()->width, 64);
  EXPECT_EQ(player->frame()->height, 36);
  EXPECT_TRUE(player->isPlaying());
  driver.stepSeconds(0.2);
  auto red = middle(*player);
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[2], 60);
  driver.stepSeconds(0.5);  // 0.7 s
  auto blue = middle(*player);
  EXPECT_LT(blue[0], 60);
  EXPECT_GT(blue[2], 200);
  EXPECT_TRUE(watcher->endsAt.empty());
  driver.stepSeconds(0.4);  // 1.1 s
  ASSERT_EQ(watcher->endsAt.size(), 1u);
  // The clip lasts one second, and the end may be noticed up to one and a half frames, 0.025 s,
  // away from that.
  EXPECT_NEAR(watcher->endsAt[0], 1.0, 1.5 / 60);
  EXPECT_FALSE(player->isPlaying());
  driver.stepSeconds(1);
  EXPECT_EQ(watcher->endsAt.size(), 1u);
}

TEST_F(Video, ALoopingVideoReportsEachEndAndPlaysOn) {
  auto* player = makePlayer("colours.mp4", true);
  // Two full rounds of one second and 0.1 s of the third, hence two ends.
  driver.stepSeconds(2.1);
  EXPECT_EQ(watcher->endsAt.size(), 2u);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_GT(middle(*player)[0], 200);  // red again, early in the third round
}

struct Unreadable {
  const char* clip;
  const char* line;
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.clip; }

class UnreadableVideo : public Video, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableVideo, IsLoggedAndReportsItsEndInTheNextFrame) {
  auto* player = makePlayer(GetParam().clip);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), nullptr);
  bool logged = false;
  // True if the line starts with the expected text. For the two named files that text stops at the
  // opening bracket, so the reason that follows is left open.
  for (const auto& line : engine.log().lines()) logged |= line.rfind(GetParam().line, 0) == 0;
  EXPECT_TRUE(logged) << GetParam().line;
  driver.step();
  // The end arrives although nothing was played, so whoever waits for it can go on; the two
  // seconds after it must not bring a second one.
  EXPECT_EQ(watcher->endsAt.size(), 1u);
  driver.stepSeconds(2);
  EXPECT_EQ(watcher->endsAt.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableVideo,
                         ::testing::Values(Unreadable{"broken.mp4", "VideoPlayer: cannot play \"broken.mp4\" ("},
                                           Unreadable{"missing.mp4", "VideoPlayer: cannot play \"missing.mp4\" ("},
                                           Unreadable{"", "VideoPlayer: cannot play \"\" (no clip given)"}));

TEST_F(Video, AnEndListenerThatIsGoneIsNotCalled) {
  auto* player = makePlayer("colours.mp4");
  int heardByGone = 0;
  auto* gone = engine.createObject("Gone")->addComponent<EndWatcher>();
  player->addEndListener(*gone, [&](eng::VideoPlayer&) { ++heardByGone; });
  // Destroys the listener's owner but not the player: only the listener tied to that owner falls
  // silent, and the fixture's watcher still hears the end.
  engine.destroy(&gone->gameObject());
  driver.stepSeconds(1.2);
  EXPECT_EQ(heardByGone, 0);
  EXPECT_EQ(watcher->endsAt.size(), 1u);
}

TEST_F(Video, TheDirectSoundOfTrackZeroCanBeMuted) {
  auto* player = makePlayer("colours.mp4");
  EXPECT_FALSE(player->getDirectAudioMute(0));
  player->setDirectAudioMute(0, true);
  EXPECT_TRUE(player->getDirectAudioMute(0));
  EXPECT_FALSE(player->getDirectAudioMute(1));
  player->setDirectAudioMute(0, false);
  EXPECT_FALSE(player->getDirectAudioMute(0));
}

}  // namespace

namespace {

// With a mixer running (SDL's dummy driver, no sound card), the video's sound goes to a
// channel and muting it keeps the video going; the end still comes from the game clock.
TEST(VideoWithSound, PlaysItsSoundThroughTheMixerAndEndsOnTheGameClock) {
  // Has to be set before the engine opens its audio device. The inner block destroys the engine
  // while the variable is still in scope.
  testing_support::ScopedEnvironment driverChoice{"SDL_AUDIODRIVER", "dummy"};
  {
    eng::EngineConfig config = quietConfig();
    config.openAudioDevice = true;
    eng::HeadlessDriver driver{config};
    auto* object = driver.engine().createObject("Intro");
    object->setActive(false);
    auto* player = object->addComponent<eng::VideoPlayer>();
    player->clip = "colours.mp4";
    int ends = 0;
    player->addEndListener(*player, [&](eng::VideoPlayer&) { ++ends; });
    object->setActive(true);
    player->setDirectAudioMute(0, true);
    driver.stepSeconds(0.5);
    EXPECT_TRUE(player->isPlaying());
    // 1.1 s in all, just past the end of the one-second clip.
    driver.stepSeconds(0.6);
    EXPECT_EQ(ends, 1);
    for (const auto& line : driver.engine().log().lines())
      EXPECT_EQ(line.rfind("Audio:", 0), std::string::npos) << line;
  }
}

}  // namespace

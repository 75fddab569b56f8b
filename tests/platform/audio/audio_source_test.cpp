#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "support/quiet_config.h"
#include "support/scoped_environment.h"

namespace {

using testing_support::quietConfig;

int linesStarting(const eng::Log& log, const std::string& start) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.rfind(start, 0) == 0;
  return n;
}

eng::AudioSource* addSource(eng::Engine& engine, const std::string& clip, bool loop = false) {
  auto* source = engine.createObject("Speaker")->addComponent<eng::AudioSource>();
  source->clip = clip;
  source->loop = loop;
  return source;
}

TEST(AudioSource, HeadlessASoundPlaysSilentlyForTheLengthOfItsClip) {
  eng::HeadlessDriver driver{quietConfig()};
  auto* blip = addSource(driver.engine(), "blip.wav");  // 0.25 s
  blip->play();
  EXPECT_TRUE(blip->isPlaying());
  driver.stepSeconds(0.2);
  EXPECT_TRUE(blip->isPlaying());
  driver.stepSeconds(0.1);
  EXPECT_FALSE(blip->isPlaying());
  // Headless runs never ask for a device, so nothing is said about one.
  EXPECT_EQ(linesStarting(driver.engine().log(), "Audio:"), 0);
}

TEST(AudioSource, ALoopPlaysUntilStoppedAndMutingDoesNotStopIt) {
  eng::HeadlessDriver driver{quietConfig()};
  auto* music = addSource(driver.engine(), "blip.wav", true);
  music->play();
  music->setMute(true);
  driver.stepSeconds(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute);
  music->stop();
  EXPECT_FALSE(music->isPlaying());
}

TEST(AudioSource, DisablingTheObjectStopsTheSound) {
  eng::HeadlessDriver driver{quietConfig()};
  auto* music = addSource(driver.engine(), "blip.wav", true);
  music->play();
  music->gameObject().setActive(false);
  EXPECT_FALSE(music->isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsTheSoundWhenTheObjectComesToLife) {
  eng::HeadlessDriver driver{quietConfig()};
  auto* object = driver.engine().createObject("Music");
  object->setActive(false);
  auto* music = object->addComponent<eng::AudioSource>();
  music->clip = "blip.wav";
  music->loop = true;
  music->playOnAwake = true;
  EXPECT_FALSE(music->isPlaying());
  object->setActive(true);
  EXPECT_TRUE(music->isPlaying());
}

// A machine without a sound card: the device cannot be opened, one line says so, and the
// sounds still play (silently) and end on time.
TEST(AudioSource, AMissingDeviceIsLoggedOnceAndTheGameRunsSilent) {
  testing_support::ScopedEnvironment driverChoice{"SDL_AUDIODRIVER", "no-such-driver"};
  {
    eng::EngineConfig config = quietConfig();
    config.openAudioDevice = true;
    eng::HeadlessDriver driver{config};
    auto* shot = addSource(driver.engine(), "blip.wav");
    auto* win = addSource(driver.engine(), "blip.wav");
    shot->play();
    win->play();
    shot->play();
    EXPECT_TRUE(shot->isPlaying());
    driver.stepSeconds(0.3);
    EXPECT_FALSE(win->isPlaying());
    EXPECT_EQ(linesStarting(driver.engine().log(), "Audio: no sound device ("), 1);
  }
}

}  // namespace

namespace {

// SDL's dummy driver stands in for a sound card: the mixer runs, nothing is heard.
class WithADevice : public ::testing::Test {
 protected:
  static eng::EngineConfig config() {
    eng::EngineConfig c = quietConfig();
    c.openAudioDevice = true;
    return c;
  }
  testing_support::ScopedEnvironment driverChoice_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(WithADevice, SoundsPlayThroughTheMixerUntilStopped) {
  eng::HeadlessDriver driver{config()};
  auto* music = addSource(driver.engine(), "blip.wav", true);
  music->play();
  music->setMute(true);
  driver.step();
  EXPECT_TRUE(music->isPlaying());
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(linesStarting(driver.engine().log(), "Audio:"), 0);
}

TEST_F(WithADevice, AnUnreadableSoundFileIsLoggedOnceAndPlaysNothing) {
  eng::HeadlessDriver driver{config()};
  auto* a = addSource(driver.engine(), "nothing.wav");
  auto* b = addSource(driver.engine(), "nothing.wav");
  a->play();
  b->play();
  driver.step();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(linesStarting(driver.engine().log(), "Audio: cannot read "), 1);
}

// The mixer's count of channels playing; the mixer must be open.
int channelsPlaying(eng::AudioSystem& audio) { return audio.mixer()->Mix_Playing(-1); }

// A window holds sounds that still need decoding until its first picture is up, and opens
// neither the mixer nor the device for them before; they start with what was done to them
// meanwhile, and count as playing throughout.
TEST_F(WithADevice, HeldSoundsStartWhenTheHoldEndsWithTheirVolume) {
  eng::HeadlessDriver driver{config()};
  auto& audio = driver.engine().extension<eng::AudioSystem>();
  audio.holdNewSounds();
  auto* music = addSource(driver.engine(), "blip.wav", true);
  auto* stopped = addSource(driver.engine(), "blip.wav", true);
  music->play();
  stopped->play();
  music->setVolume(0.5f);
  stopped->stop();
  driver.step();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(audio.mixer(), nullptr);  // nothing opened, decoded or mixed yet
  audio.endHold();
  ASSERT_NE(audio.mixer(), nullptr);
  ASSERT_EQ(channelsPlaying(audio), 1);
  int channel = 0;
  while (!audio.mixer()->Mix_Playing(channel)) ++channel;
  EXPECT_EQ(audio.mixer()->Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  EXPECT_TRUE(music->isPlaying());
  // Decoded now, so a second play is not held; nor is anything once the hold has ended.
  auto* again = addSource(driver.engine(), "blip.wav", true);
  again->play();
  EXPECT_EQ(channelsPlaying(audio), 2);
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(channelsPlaying(audio), 1);
}

// The mixer is opened by the first sound, not by the engine or a scene that plays nothing.
TEST_F(WithADevice, TheFirstSoundOpensTheMixer) {
  eng::HeadlessDriver driver{config()};
  auto& audio = driver.engine().extension<eng::AudioSystem>();
  auto* shot = addSource(driver.engine(), "blip.wav");
  driver.stepSeconds(0.1);
  EXPECT_EQ(audio.mixer(), nullptr);
  shot->play();
  ASSERT_NE(audio.mixer(), nullptr);
  EXPECT_EQ(channelsPlaying(audio), 1);
  EXPECT_GT(audio.frequency(), 0);
}

// Without the mixer's library the game plays on silently, saying so once; held sounds too.
TEST_F(WithADevice, AMissingMixerIsLoggedOnceAndTheGameRunsSilent) {
  eng::EngineConfig c = config();
  c.mixerLibrary = "libSDL2_mixer-not-installed.so.0";
  eng::HeadlessDriver driver{c};
  auto& audio = driver.engine().extension<eng::AudioSystem>();
  audio.holdNewSounds();
  auto* music = addSource(driver.engine(), "blip.wav", true);
  music->play();
  audio.endHold();
  auto* shot = addSource(driver.engine(), "blip.wav");  // 0.25 s
  shot->play();
  EXPECT_FALSE(audio.audible());
  EXPECT_EQ(audio.mixer(), nullptr);
  driver.stepSeconds(0.2);
  EXPECT_TRUE(shot->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  driver.stepSeconds(0.1);
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  const eng::Log& log = driver.engine().log();
  EXPECT_EQ(linesStarting(log, "Audio: no sound mixer (libSDL2_mixer-not-installed.so.0 cannot be opened: "), 1);
  EXPECT_EQ(linesStarting(log, "Audio:"), 1);
}

// A sound that ends needs its length at once, so holding it would save nothing.
TEST_F(WithADevice, ASoundThatEndsIsNotHeld) {
  eng::HeadlessDriver driver{config()};
  driver.engine().extension<eng::AudioSystem>().holdNewSounds();
  auto* shot = addSource(driver.engine(), "blip.wav");
  shot->play();
  EXPECT_EQ(channelsPlaying(driver.engine().extension<eng::AudioSystem>()), 1);
  EXPECT_TRUE(shot->isPlaying());
}

}  // namespace

namespace {

// Controls reach sound sources through their registered operations.
TEST(AudioSource, AButtonBoundInASceneStartsAndMutesTheMusic) {
  eng::HeadlessDriver driver{quietConfig()};
  std::string text = R"({ "objects": [
    { "name": "Music", "components": [ { "kind": "AudioSource", "clip": "blip.wav", "loop": true } ] },
    { "name": "Canvas", "components": [ { "kind": "Canvas" } ], "children": [
      { "name": "Play", "components": [ { "kind": "RectTransform", "sizeDelta": [200, 100] }, { "kind": "Image" },
        { "kind": "Button", "onClick": [ { "target": "Music", "kind": "AudioSource", "operation": "Play" },
                                         { "target": "Music", "operation": "SetMute", "argument": true } ] } ] } ] } ] })";
  eng::Result<eng::PreparedScene> out =
      eng::loadSceneJson(eng::Json::parse(text), "Music.json", driver.engine().prefabs(), driver.engine().layers());
  ASSERT_TRUE(out) << out.message();
  driver.engine().adoptRoots(std::move(out->owned), out->roots);
  auto* music = driver.engine().find("Music")->getComponent<eng::AudioSource>();
  EXPECT_FALSE(music->isPlaying());
  driver.click({640, 360});
  driver.step();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute);
}

}  // namespace

#include "platform/audio/mixer_library.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using eng::MixerLibrary;

TEST(MixerLibrary, TheInstalledLibraryGivesEveryFunction) {
  EXPECT_EQ(MixerLibrary::installedFile(), "libSDL2_mixer-2.0.so.0");
  MixerLibrary::Loaded loaded = MixerLibrary::open(MixerLibrary::installedFile());
  ASSERT_EQ(loaded.error, "");
  // The first and last of the table: the lookups run in order and stop at a failure.
  EXPECT_NE(loaded.functions.Mix_Init, nullptr);
  EXPECT_NE(loaded.functions.Mix_Playing, nullptr);
  // Asked before any device is open, the mixer says it has none.
  int frequency = -1, channels = -1;
  Uint16 format = 0;
  EXPECT_EQ(loaded.functions.Mix_QuerySpec(&frequency, &format, &channels), 0);
}

struct Broken {
  const char* what;
  std::string file;
  std::string error;  // how the error begins
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }

class BrokenMixer : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenMixer, IsNamedInTheErrorAndGivesNoFunctions) {
  MixerLibrary::Loaded loaded = MixerLibrary::open(GetParam().file);
  EXPECT_EQ(loaded.error.substr(0, GetParam().error.size()), GetParam().error);
  EXPECT_EQ(loaded.functions.Mix_Init, nullptr);
  EXPECT_EQ(loaded.functions.Mix_LoadWAV_RW, nullptr);
  EXPECT_EQ(loaded.functions.Mix_Playing, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenMixer,
                         ::testing::Values(Broken{"a library missing", "libSDL2_mixer-not-installed.so.0",
                                                  "libSDL2_mixer-not-installed.so.0 cannot be opened: "},
                                           // SDL itself in the mixer's place: it opens, but has none of its functions.
                                           Broken{"a function missing", "libSDL2-2.0.so.0",
                                                  "libSDL2-2.0.so.0 has no function Mix_Init"}));

// The point of opening the mixer late: a run that plays no sound loads none of it (a
// headless run never opens a device, however many sounds its scene plays).
TEST(MixerLibrary, IsNotLoadedByARunWithoutSound) {
  testing_support::TempDir data;
  auto r = testing_support::runBrindle(
      "--headless --data-dir " + data.path().string() + " --scene StartScreen --until 0.5", "LD_DEBUG=files");
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
  EXPECT_NE(r.err.find("libSDL2-2.0.so.0"), std::string::npos);  // the loader's lines are there
  EXPECT_EQ(r.err.find("libSDL2_mixer"), std::string::npos);
  EXPECT_EQ(r.err.find("libfluidsynth"), std::string::npos);
}

}  // namespace

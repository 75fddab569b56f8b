#include "platform/video/ffmpeg_library.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using eng::FfmpegLibrary;

TEST(FfmpegLibrary, TheInstalledLibrariesOfTheHeadersMajorVersionsGiveEveryFunction) {
  FfmpegLibrary::Files files = FfmpegLibrary::installedFiles();
  EXPECT_EQ(files.avformat, "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR));
  EXPECT_EQ(files.swresample, "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR));
  const eng::Result<const FfmpegLibrary*> library = FfmpegLibrary::get();
  ASSERT_TRUE(library) << library.message();
  const FfmpegLibrary* ff = *library;
  ASSERT_NE(ff, nullptr);
  // The first and last of the table: the lookups run in order and stop at a failure.
  EXPECT_NE(ff->av_strerror, nullptr);
  EXPECT_NE(ff->swr_free, nullptr);
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  EXPECT_EQ(ff->av_strerror(AVERROR(ENOENT), text, sizeof text), 0);
  EXPECT_STRNE(text, "");
}

struct Broken {
  const char* what;
  // Breaks the installed files and returns the error expected.
  std::string (*breakIt)(FfmpegLibrary::Files&);
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }

class BrokenFfmpeg : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenFfmpeg, IsNamedInTheErrorAndGivesNoFunctions) {
  FfmpegLibrary::Files files = FfmpegLibrary::installedFiles();
  std::string expected = GetParam().breakIt(files);
  FfmpegLibrary::Loaded loaded = FfmpegLibrary::open(files);
  EXPECT_EQ(loaded.error.substr(0, expected.size()), expected);
  EXPECT_GT(loaded.error.size(), 0u);
  // Libraries that did open gave functions before the failure; none may be left set.
  EXPECT_EQ(loaded.functions.av_strerror, nullptr);
  EXPECT_EQ(loaded.functions.avformat_open_input, nullptr);
  EXPECT_EQ(loaded.functions.sws_freeContext, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFfmpeg,
    ::testing::Values(Broken{"a library missing",
                             [](FfmpegLibrary::Files& f) {
                               f.avcodec = "libavcodec.so.0-not-installed";
                               return std::string("libavcodec.so.0-not-installed cannot be opened: ");
                             }},
                      // Another library in the place of libswresample: it opens, but has none of its functions.
                      Broken{"a function missing", [](FfmpegLibrary::Files& f) {
                               f.swresample = f.avutil;
                               return f.avutil + " has no function swr_alloc_set_opts2";
                             }}));

// The point of opening FFmpeg late: a start that shows no video loads none of it.
TEST(FfmpegLibrary, IsLoadedByTheGameOnlyWhenAVideoPlays) {
  auto loads = [](const std::string& scene) {
    testing_support::TempDir data;
    auto r = testing_support::runBrindle(
        "--headless --data-dir " + data.path().string() + " --scene " + scene + " --until 0.1", "LD_DEBUG=files");
    EXPECT_EQ(r.status, 0) << scene << "\n" << r.err.substr(0, 2000);
    return r.err.find("libavformat.so") != std::string::npos;
  };
  EXPECT_FALSE(loads("StartScreen"));
  EXPECT_TRUE(loads("Intro"));  // the intro video
}

}  // namespace

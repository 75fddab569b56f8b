/*
 * Checks a cache on disk that stores drawn pictures under the SVG text and the size they were
 * drawn at. The tests build pixel patterns with pattern(), hand them to keep(), ask find() for
 * them and compare the rows with samePixels(). In between they change the folder behind the
 * cache's back: files are damaged, aged, linked elsewhere or left half written, with fileFor()
 * telling which file to touch. Each test works in a temporary folder of its own, so no pictures
 * pass from one to another, and a null from find() stands for a miss.
 */
#include "platform/render/picture_cache.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/headless_driver.h"
#include "support/quiet_config.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using eng::PictureCache;
using eng::SurfacePtr;

constexpr int kSide = 256;  // the smallest square that is kept
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";

// A picture whose every pixel differs from its neighbours, so a shifted row would show.
SurfacePtr pattern(int width, int height, unsigned seed) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch rather than width * 4, because SDL may pad the end of a row.
    auto* row = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
    // x counts bytes here, four to a pixel. With seed 1, row 0 starts 1, 8, 15, 22 and row 1
    // starts 14, 21, 28, 35; the seed tells the pictures of different tests apart.
    for (int x = 0; x < width * 4; ++x)
      row[x] = static_cast<unsigned char>((static_cast<unsigned>(x * 7 + y * 13) + seed) & 0xff);
  }
  return s;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  // The sizes must agree before the loop, which reads b by a's width and height.
  if (a.w != b.w || a.h != b.h) return false;
  // Compares w * 4 bytes of each row and steps by each surface's own pitch, so padding bytes,
  // which may hold anything, never decide the result. Both surfaces must have four bytes a pixel.
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch, static_cast<const char*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

TEST(PictureCache, GivesBackWhatItKeptForTheSameBytesAndSizeOnly) {
  testing_support::TempDir folder;
  PictureCache cache(folder / "pictures");
  // Width and height differ, so a cache that swapped the two or assumed a square would fail the
  // comparison below.
  SurfacePtr picture = pattern(kSide + 3, kSide, 1);
  EXPECT_EQ(cache.find(kSvg, kSide + 3, kSide), nullptr);
  cache.keep(kSvg, *picture);
  SurfacePtr found = cache.find(kSvg, kSide + 3, kSide);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  EXPECT_TRUE(samePixels(*picture, *found));
  EXPECT_EQ(cache.find(kSvg + " ", kSide + 3, kSide), nullptr);  // an edited picture
  EXPECT_EQ(cache.find(kSvg, kSide + 4, kSide), nullptr);        // another size
  // Small pictures are quick to make and are not kept; nor is anything without a folder.
  cache.keep(kSvg, *pattern(kSide - 1, kSide, 2));
  // At 255 x 256 the picture falls just under the smallest square that is kept, so keep() leaves
  // nothing to find.
  EXPECT_EQ(cache.find(kSvg, kSide - 1, kSide), nullptr);
  // An empty path means there is no folder: keep() must do nothing and find() must miss, without
  // an error.
  PictureCache none{std::filesystem::path()};
  none.keep(kSvg, *picture);
  EXPECT_EQ(none.find(kSvg, kSide + 3, kSide), nullptr);
}

// One way to spoil a kept file. harm gets the path of a picture that has just been written;
// canBeWrittenAgain is false where a later keep() cannot put a good file back in that place.
struct Damage {
  const char* what;
  void (*harm)(const std::filesystem::path& file);
  bool canBeWrittenAgain = true;
};

// GoogleTest finds this by argument lookup and prints the name of the damage; without it a failure
// would show the parameter as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedPicture : public ::testing::TestWithParam<Damage> {};

// Runs once for each Damage: keep, harm the file, expect a miss, then keep again and expect the
// picture back whole.
TEST_P(DamagedPicture, IsNotServedAndIsMadeAgain) {
  testing_support::TempDir folder;
  PictureCache cache(folder / "pictures");
  SurfacePtr picture = pattern(kSide, kSide, 3);
  cache.keep(kSvg, *picture);
  GetParam().harm(cache.fileFor(kSvg, kSide, kSide));
  EXPECT_EQ(cache.find(kSvg, kSide, kSide), nullptr);
  // This call runs for every kind of damage, also where the file cannot be replaced: there it must
  // still return normally, which is why the early return comes after it.
  cache.keep(kSvg, *picture);
  if (!GetParam().canBeWrittenAgain) return;
  SurfacePtr found = cache.find(kSvg, kSide, kSide);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(samePixels(*picture, *found));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPicture,
                         ::testing::Values(Damage{"a pixel changed",
                                                  [](const std::filesystem::path& f) {
                                                    // Opening for both reading and writing keeps the
                                                    // existing bytes; out alone would empty the file and
                                                    // test a different damage.
                                                    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                                                    // Past the 24 header bytes this is byte 976 of the
                                                    // pixels. With seed 3 and rows stored in order the
                                                    // pattern has 0xb3 there, so 0x7f is a real change
                                                    // while the file length stays right.
                                                    io.seekp(1000);
                                                    io.put('\x7f');
                                                  }},
                                           Damage{"cut short",
                                                  [](const std::filesystem::path& f) {
                                                    // One byte short: 262167 instead of 256 * 256 * 4 +
                                                    // 24 = 262168.
                                                    std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1);
                                                  }},
                                           Damage{"the header only",
                                                  [](const std::filesystem::path& f) {
                                                    std::filesystem::resize_file(f, 24);
                                                  }},
                                           Damage{"a folder in its place",
                                                  [](const std::filesystem::path& f) {
                                                    // The file has to go first, since a folder cannot be
                                                    // created where a file stands.
                                                    std::filesystem::remove(f);
                                                    // The inner folder makes the outer one non-empty, so
                                                    // neither a plain remove nor a rename over it can
                                                    // clear the way.
                                                    std::filesystem::create_directories(f / "x");
                                                  },
                                                  false}));

// Fills the cache to its bound, makes the older picture the one used last, and checks that a third
// picture pushes out the other.
TEST(PictureCache, TheFolderKeepsToItsBoundDroppingWhatWasUsedLeastLately) {
  testing_support::TempDir folder;
  const std::uintmax_t onePicture = std::uintmax_t{kSide} * kSide * 4 + 24;
  // Room for exactly two files of 262168 bytes, so the third keep() has to drop one.
  PictureCache cache(folder / "pictures", 2 * onePicture);
  // The trailing comments make three different keys out of one drawing.
  const std::string a = kSvg + "<!--a-->", b = kSvg + "<!--b-->", c = kSvg + "<!--c-->";
  cache.keep(a, *pattern(kSide, kSide, 4));
  cache.keep(b, *pattern(kSide, kSide, 5));
  // a was kept first but is used last.
  auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // The times are set by hand because the two writes come too close together to tell apart
  // reliably. Now a is 61 minutes old and b is 60, so a would be the first to go.
  std::filesystem::last_write_time(cache.fileFor(a, kSide, kSide), past - std::chrono::minutes(1));
  std::filesystem::last_write_time(cache.fileFor(b, kSide, kSide), past);
  // This find() must renew the time of a. If it did not, a would still be the oldest and c would
  // push it out instead of b.
  ASSERT_NE(cache.find(a, kSide, kSide), nullptr);
  cache.keep(c, *pattern(kSide, kSide, 6));
  EXPECT_NE(cache.find(a, kSide, kSide), nullptr);
  EXPECT_EQ(cache.find(b, kSide, kSide), nullptr);
  EXPECT_NE(cache.find(c, kSide, kSide), nullptr);
}

// A second start draws its pictures from the folder: they must be the very same.
TEST(PictureCache, ASecondStartDrawsTheSamePicture) {
  // Both runs share this data folder; it is what carries the pictures from the first start to the
  // second.
  testing_support::TempDir data;
  auto shot = [&](const std::string& file) {
    auto r =
        testing_support::runBrindle("--headless --data-dir " + data.path().string() +
                                    " --scene StartScreen --screen 1280x720 --screenshot " + (data / file).string());
    EXPECT_EQ(r.status, 0) << r.err;
    return testing_support::readAll(data / file);
  };
  std::string first = shot("first.png");
  // Asserted before is_empty(), which throws on a path that does not exist.
  ASSERT_TRUE(std::filesystem::exists(data / "pictures"));
  EXPECT_FALSE(std::filesystem::is_empty(data / "pictures"));
  std::string second = shot("second.png");
  // Two empty results would compare equal, so the first must be shown to hold something.
  EXPECT_FALSE(first.empty());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two PNG files into the log.
  EXPECT_TRUE(first == second);
}

// Files in the folder that the cache did not name are not its own: they are never counted
// against its bound nor removed, however old or large.
TEST(PictureCache, HoldingToItsBoundTouchesOnlyPicturesItNamed) {
  testing_support::TempDir folder;
  const std::uintmax_t onePicture = std::uintmax_t{kSide} * kSide * 4 + 24;
  const std::filesystem::path pictures = folder / "pictures";
  PictureCache cache(pictures, 2 * onePicture);
  std::filesystem::create_directories(pictures / "sub");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(100);
  const std::filesystem::path outside = folder / "video.mp4";
  std::ofstream(outside) << "v";
  // Near misses of the cache's naming: another ending, an extra suffix, capital hex digits, and a
  // fitting name one folder down.
  const std::string foreign[] = {"notes.txt", "0123456789abcdef.rgba.bak", "0123456789ABCDEF.rgba",
                                 "sub/0123456789abcdef.rgba"};
  for (const std::string& name : foreign) {
    std::ofstream(pictures / name) << "n";
    // Each stray file alone is larger than the whole bound of two pictures. Were one counted, the
    // cache would have to drop files until its own pictures were gone too.
    std::filesystem::resize_file(pictures / name, 3 * onePicture);
    // A hundred hours makes them the oldest files here, hence the first to go if they were taken
    // for pictures.
    std::filesystem::last_write_time(pictures / name, old);
  }
  // A link named as a picture of ours leads out of the folder.
  std::filesystem::create_symlink(outside, pictures / "00000000000000aa.rgba");
  std::filesystem::last_write_time(outside, old);
  const std::string a = kSvg + "<!--a-->", b = kSvg + "<!--b-->", c = kSvg + "<!--c-->";
  cache.keep(a, *pattern(kSide, kSide, 4));
  cache.keep(b, *pattern(kSide, kSide, 5));
  cache.keep(c, *pattern(kSide, kSide, 6));
  for (const std::string& name : foreign)
    EXPECT_EQ(std::filesystem::file_size(pictures / name), 3 * onePicture) << name;
  // Both the link and its target must survive: removing either would mean that the cache took the
  // entry for its own.
  EXPECT_TRUE(std::filesystem::is_symlink(pictures / "00000000000000aa.rgba"));
  EXPECT_TRUE(std::filesystem::exists(outside));
  // Its own are held to the bound: the first kept is the first to go.
  EXPECT_EQ(cache.find(a, kSide, kSide), nullptr);
  EXPECT_NE(cache.find(b, kSide, kSide), nullptr);
  EXPECT_NE(cache.find(c, kSide, kSide), nullptr);
}

TEST(PictureCache, AFolderThatIsALinkOrNotAFolderTurnsTheCacheOffForTheRun) {
  // Three things that can stand where the folder should be; each round builds its own data folder.
  for (const char* kind : {"link to a folder", "file", "dangling link"}) {
    SCOPED_TRACE(kind);
    testing_support::TempDir data;
    const std::filesystem::path elsewhere = data / "Videos";
    const std::filesystem::path pictures = data / "pictures";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "holiday.mp4") << "video";
    std::filesystem::last_write_time(elsewhere / "holiday.mp4",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Copied to a string so that == compares the text and not the pointers.
    const std::string k = kind;
    if (k == "link to a folder")
      std::filesystem::create_directory_symlink(elsewhere, pictures);
    else if (k == "file")
      std::ofstream(pictures) << "not a folder";
    else
      std::filesystem::create_directory_symlink(data / "gone", pictures);
    // The warning is expected while the cache is being constructed, so the capture wraps the
    // constructor alone.
    testing::internal::CaptureStderr();
    PictureCache cache(pictures, 1);  // a bound any picture exceeds
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(cache.isOn());
    EXPECT_NE(logged.find("Pictures: " + pictures.string() + " is not a plain folder"), std::string::npos) << logged;
    SurfacePtr picture = pattern(kSide, kSide, 7);
    // With the bound at 1 byte, a cache that was still on would write through the link and then
    // clear out old files there, holiday.mp4 first among them.
    cache.keep(kSvg, *picture);
    EXPECT_EQ(cache.find(kSvg, kSide, kSide), nullptr);
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "holiday.mp4"));
    std::size_t inElsewhere = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(elsewhere)) ++inElsewhere;
    // Still one entry: nothing was written through the link either.
    EXPECT_EQ(inElsewhere, 1u);
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(std::filesystem::exists(data / "gone"));
  }
}

// The id of a process that has ended.
long endedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stream flushes that the child inherited, which would
  // otherwise run a second time.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // waitpid has collected the child by now; until then its id would still name a zombie process
  // and look alive.
  return child;
}

// A kill between writing a picture and its rename leaves the written file behind: the next
// start removes it, as it does the data folder's other cut-off writes, unless its writer runs.
TEST(PictureCache, WhatAWriteCutOffLeftIsRemovedAtTheNextStart) {
  testing_support::TempDir data;
  const std::filesystem::path pictures = data / "pictures";
  std::filesystem::create_directories(pictures);
  // Built before any leftover exists, and used to learn the file name the cache gives this
  // picture.
  PictureCache names(pictures);
  const std::filesystem::path file = names.fileFor(kSvg, kSide, kSide);
  const long ended = endedProcess();
  const std::filesystem::path cutOff = PictureCache::writingFileFor(file, ended, 3);
  // This test's own process id belongs to a running writer, so the file must be left alone.
  const std::filesystem::path stillWriting = PictureCache::writingFileFor(file, ::getpid(), 4);
  const std::filesystem::path ofAnEarlierVersion = file.string() + ".part" + std::to_string(ended);
  // Ends much like a cut-off write, but the part before the ending is not a picture's name.
  const std::filesystem::path notOurs = pictures / "notes.part1";
  for (const auto& f : {cutOff, stillWriting, ofAnEarlierVersion, notOurs}) std::ofstream(f) << "cut";
  {
    // A start as the program makes it: the driver opens the data folder, then the cache opens its
    // own folder inside. Both are gone again before the checks.
    eng::EngineConfig config = testing_support::quietConfig();
    config.dataDir = data.path();
    eng::HeadlessDriver start(config);
    PictureCache cache(pictures);
  }
  EXPECT_FALSE(std::filesystem::exists(cutOff));
  EXPECT_FALSE(std::filesystem::exists(ofAnEarlierVersion));
  EXPECT_TRUE(std::filesystem::exists(stillWriting));
  EXPECT_TRUE(std::filesystem::exists(notOurs));
}

}  // namespace

/*
 * Runs the program for its picture output and checks the exit status together with the file on
 * disk. A saved picture is read back with SDL_image to measure it, while the failing runs must
 * name the cause in their error text. A last case starts the game without --headless where no
 * display is present.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/render_device.h"
#include "support/run_program.h"

using testing_support::runBrindle;
using testing_support::TempDir;

namespace {

TEST(PictureCommandLine, AHeadlessRunSavesItsLastFrameAtTheScreenSize) {
  TempDir dir;
  auto shot = dir.path() / "demo.png";
  auto r = runBrindle("--headless --data-dir " + dir.path().string() +
                      " --scene Demo_Render --until 1 --screen 320x180 --screenshot " + shot.string());
  ASSERT_EQ(r.status, 0) << r.err;
  eng::SurfacePtr picture(IMG_Load(shot.string().c_str()));
  ASSERT_TRUE(picture) << IMG_GetError();
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 180);
}

TEST(PictureCommandLine, APictureThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  // The folder "missing" is never created, so the picture has nowhere to go; the scene itself
  // loads, which is why the status is 1 and not 2.
  auto r = runBrindle("--headless --data-dir " + dir.path().string() + " --scene Demo_Render --screenshot " +
                      (dir.path() / "missing" / "shot.png").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("shot.png"), std::string::npos) << r.err;
}

TEST(PictureCommandLine, ARunWhoseSceneCannotLoadEndsCleanlyWithoutAPicture) {
  TempDir dir;
  auto shot = dir.path() / "shot.png";
  auto r =
      runBrindle("--headless --data-dir " + dir.path().string() + " --scene NoSuchScene --screenshot " + shot.string());
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("Scene 'NoSuchScene' is not in the build list"), std::string::npos) << r.err;
  // The folder exists, so a file could have been written here.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(WindowCommandLine, WithoutADisplayTheGameSaysSoAndPointsToHeadless) {
  TempDir dir;
  auto r = runBrindle("--data-dir " + dir.path().string() + " --scene Demo_Render");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

}  // namespace

// The game service's own screens over the game: the achievements and the saved-game
// selection, drawn in the game's style, closed by a button or Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../../progress/cloud_test_support.h"
#include "app/drawing_setup.h"
#include "platform/render/render_device.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/services/service_screen.h"
#include "platform/storage/atomic_file.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tree.h"
#include "progress/nrbf/player_data_codec.h"
#include "support/succeeded.h"

namespace {

using cloud_test::localService;
using cloud_test::service;
using level_test::GameRun;
using level_test::logCount;

// The first object down a path of child names ("Panel/Row"); the object itself for "".
eng::GameObject* childAt(eng::GameObject* from, std::string path) {
  // Each turn takes one name off the front of the path and goes one level down: "Panel/Row" finds
  // Panel first, then Row below it. The first child with the name wins, so "Panel/Row" means the
  // first of several rows. A missing name ends the walk with null; textOf, press and childrenNamed
  // use the result unchecked, so their paths must exist.
  while (from && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string name = path.substr(0, slash);
    // The npos test matters: npos + 1 wraps to 0, so without it the last name would stay in the
    // path and be looked for again below the child just found.
    path = slash == std::string::npos ? "" : path.substr(slash + 1);
    eng::GameObject* next = nullptr;
    for (eng::GameObject* child : from->transform().children())
      if (child->name == name) {
        next = child;
        break;
      }
    from = next;
  }
  return from;
}

// Looks only at the direct children of the panel and keeps their order. The rows and their Delete
// buttons are both found this way, so the tests address a version by its index in either list.
std::vector<eng::GameObject*> childrenNamed(eng::ServiceScreen* screen, const char* name) {
  std::vector<eng::GameObject*> found;
  for (eng::GameObject* child : childAt(&screen->gameObject(), "Panel")->transform().children())
    if (child->name == name) found.push_back(child);
  return found;
}

std::vector<eng::GameObject*> rowsOf(eng::ServiceScreen* screen) { return childrenNamed(screen, "Row"); }

// The part is a path as for childAt, counted from the given object: "Name" below a row, or
// "Panel/Title" from the screen's own object.
std::string textOf(eng::GameObject* object, const char* part) {
  return childAt(object, part)->getComponent<eng::Text>()->text;
}

// Clicks the button component directly, with no pointer position involved, so the click lands at
// every screen size. The tests step the driver afterwards before they check what the click led to.
void press(eng::ServiceScreen* screen, const char* path) {
  childAt(&screen->gameObject(), path)->getComponent<eng::Button>()->click();
}

// Writes one version of the slot as two files: a fresh player record and the metadata beside it.
// An empty suffix gives the slot's main file, any other a conflict copy. The played time is in
// seconds. A failed ASSERT returns only from this helper, so the calling test would still run on
// with the files it has.
void putCopy(const std::filesystem::path& cloud, const std::string& suffix, double played, const std::string& about) {
  ASSERT_TRUE(testing_support::succeeded(
      eng::writeFileAtomically(cloud / ("SAVEGAME" + suffix), brindle::encodePlayerData(brindle::freshPlayerData()))));
  ASSERT_TRUE(testing_support::succeeded(
      eng::writeSlotMetadata(eng::metadataFileOf(cloud, "SAVEGAME", suffix), {played, about, 1798192800})));
}

// Winning one level unlocks exactly the first of the eight, so a single run shows both states: row
// 0 with its unlock text, rows 1 to 7 locked.
TEST(AchievementsScreen, ListsTheEightWithTheirBadgesAndWhenEachWasUnlockedAndEscapeClosesIt) {
  GameRun run;
  run.load("Level_3");
  run.driver().step(2);
  cloud_test::win(run);
  run.driver().step(2);
  service().ShowAchievment();
  auto* screen = run.engine().findObjectOfType<eng::ServiceScreen>();
  ASSERT_NE(screen, nullptr);
  std::vector<eng::GameObject*> rows = rowsOf(screen);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(textOf(rows[0], "Name"), "Tutorial completed");
  // rfind with start 0 can match only at the beginning, so this asks whether the text starts with
  // "unlocked ". What follows changes from run to run and is not compared.
  EXPECT_EQ(textOf(rows[0], "Detail").rfind("unlocked ", 0), 0u);
  EXPECT_EQ(childAt(rows[0], "Badge")->getComponent<eng::Image>()->sprite, "badge_tutorial");
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(textOf(rows[i], "Detail"), "locked") << i;
  EXPECT_EQ(screen->gameObject().getComponent<eng::Canvas>()->sortingOrder, eng::ServiceScreen::kSortingOrder);

  // The key goes down in one step and up in the next, and the screen is looked for only after
  // both.
  run.driver().keyDown(eng::Key::Escape);
  run.driver().step();
  run.driver().keyUp(eng::Key::Escape);
  run.driver().step();
  EXPECT_EQ(run.engine().findObjectOfType<eng::ServiceScreen>(), nullptr);
}

// In the Error mode the call must make no screen at all, not one with an empty list.
TEST(AchievementsScreen, SignedOutTheServiceShowsNothing) {
  GameRun run;
  eng::setGameServiceMode(eng::GameServiceMode::Error);
  run.load("Level_1");
  run.driver().step(2);
  service().ShowAchievment();
  run.driver().step();
  EXPECT_EQ(run.engine().findObjectOfType<eng::ServiceScreen>(), nullptr);
}

TEST(SavedGameScreen, ShowsAtMostFiveVersionsAndAnswersAPickTheCloseAndADelete) {
  GameRun run;
  const std::filesystem::path cloud = run.dataDir() / "cloud";
  std::filesystem::create_directories(cloud);
  putCopy(cloud, "", 3720, "Saved game at 12/24/2026 9:00:00 PM");
  // Six conflict copies, 20261221 to 20261226 with 1 to 6 minutes played, join the main file. That
  // makes seven versions, two more than the list may show.
  for (int i = 1; i <= 6; ++i)
    putCopy(cloud, ".sync-conflict-2026122" + std::to_string(i) + "-101500-ABC", 60.0 * i, "");
  run.load("Level_1");
  run.driver().step(2);

  service().ShowSelectUI();
  auto* screen = run.engine().findObjectOfType<eng::ServiceScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(textOf(&screen->gameObject(), "Panel/Title"), "Select saved game");
  std::vector<eng::GameObject*> rows = rowsOf(screen);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(textOf(rows[0], "Name"), "Saved game at 12/24/2026 9:00:00 PM");
  // 3720 seconds are 62 minutes, shown as 1 h 2 min; a fresh record counts as one open level and
  // no leaves. Only the start is compared, as more text may follow.
  EXPECT_EQ(textOf(rows[0], "Detail").rfind("1 level open, 0 leaves, played 1 h 2 min", 0), 0u);
  EXPECT_NE(textOf(rows[1], "Detail").find("(conflict copy)"), std::string::npos);

  // Deleting takes the version away and shows the list again; the screen stays open.
  std::vector<eng::GameObject*> deletes = childrenNamed(screen, "Delete");
  // Each listed row has its own Delete button. Index 1 is the first conflict copy, 20261221, and
  // both its record and its .json metadata must go.
  ASSERT_EQ(deletes.size(), 5u);
  deletes[1]->getComponent<eng::Button>()->click();
  run.driver().step(2);
  EXPECT_FALSE(std::filesystem::exists(cloud / "SAVEGAME.sync-conflict-20261221-101500-ABC"));
  EXPECT_FALSE(std::filesystem::exists(cloud / "SAVEGAME.sync-conflict-20261221-101500-ABC.json"));
  // Searched for again, because the list shown after a deletion need not be the same object as
  // before.
  screen = run.engine().findObjectOfType<eng::ServiceScreen>();
  ASSERT_NE(screen, nullptr);
  // Counted in the folder and not on the screen: seven versions less the deleted one leave six,
  // while the screen stops at five.
  EXPECT_EQ(eng::findSlotCopies(cloud, "SAVEGAME").size(), 6u);
  // Neither count can be negative, so a sum of 0 means neither answer was logged: deleting is not
  // yet an answer to the selection.
  EXPECT_EQ(logCount(run.engine().log(), "UI Error") + logCount(run.engine().log(), "UI Succesful"), 0);

  // The path finds the first row, the main version. A pick answers with success and closes the
  // screen.
  press(screen, "Panel/Row");
  run.driver().step(2);
  EXPECT_EQ(logCount(run.engine().log(), "UI Succesful"), 1);
  EXPECT_EQ(run.engine().findObjectOfType<eng::ServiceScreen>(), nullptr);

  service().ShowSelectUI();
  // The screen is there as soon as ShowSelectUI returns, so no step is needed before the press.
  // Closing without a pick is answered as an error; the log still holds the one success from
  // before, so the two answers are counted apart.
  press(run.engine().findObjectOfType<eng::ServiceScreen>(), "Panel/CloseButton");
  run.driver().step(2);
  EXPECT_EQ(logCount(run.engine().log(), "UI Error"), 1);
  EXPECT_EQ(run.engine().findObjectOfType<eng::ServiceScreen>(), nullptr);
}

TEST(SavedGameScreen, EachCopyShowsItsLevelsOpenLeavesAndPlayedTime) {
  GameRun run;
  const std::filesystem::path cloud = run.dataDir() / "cloud";
  std::filesystem::create_directories(cloud);
  brindle::PlayerData record = brindle::freshPlayerData();
  // Twelve entries set to 1 are shown as 12 levels open. Eleven levels with 2 each make the 22
  // leaves, and the 1500 seconds in the metadata make 25 minutes.
  for (std::size_t i = 0; i < 12; ++i) record.finishedLevel[i] = 1;
  for (std::size_t i = 0; i < 11; ++i) record.starsLevel[i] = 2;
  ASSERT_TRUE(
      testing_support::succeeded(eng::writeFileAtomically(cloud / "SAVEGAME", brindle::encodePlayerData(record))));
  ASSERT_TRUE(testing_support::succeeded(
      eng::writeSlotMetadata(eng::metadataFileOf(cloud, "SAVEGAME", ""), {1500, "Saved game at noon", 0})));
  // A copy that lost its metadata, and one whose bytes hold no record.
  ASSERT_TRUE(testing_support::succeeded(eng::writeFileAtomically(
      cloud / "SAVEGAME.sync-conflict-20261224-101500-ABC", brindle::encodePlayerData(brindle::freshPlayerData()))));
  // This name follows another conflict pattern, "_conflict-2", and must still be found as a copy
  // of the slot. It has no metadata either, so its row reports both the damage and the unknown
  // time.
  ASSERT_TRUE(testing_support::succeeded(eng::writeFileAtomically(cloud / "SAVEGAME_conflict-2", "cut sho")));
  run.load("Level_1");
  run.driver().step(2);
  service().ShowSelectUI();
  auto* screen = run.engine().findObjectOfType<eng::ServiceScreen>();
  ASSERT_NE(screen, nullptr);
  std::vector<eng::GameObject*> rows = rowsOf(screen);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(textOf(rows[0], "Detail"), "12 levels open, 22 leaves, played 25 min");
  EXPECT_EQ(textOf(rows[1], "Detail"), "1 level open, 0 leaves, played time unknown (conflict copy)");
  EXPECT_EQ(textOf(rows[2], "Detail"), "damaged, played time unknown (conflict copy)");
}

TEST(SavedGameScreen, TheScreenIsAWoodenPanelOverTheGameAtEverySize) {
  // One narrow, one common and one very wide shape. Each turn builds its own run, so nothing of
  // one size carries over to the next.
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameRun run(width, height);
    run.load("Level_1");
    run.driver().step(2);
    // The device has the same size as the run, so the pixel positions computed below from width
    // and height fit the picture.
    eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(width, height);
    ASSERT_TRUE(made) << made.message();
    auto device = std::move(made).value();
    // The drawing must be installed before the step below, since that step draws the frame that
    // readPixels fetches.
    auto pass = app::installDrawing(run.engine(), *device, nullptr);
    service().ShowAchievment();
    run.driver().step();
    auto picture = device->readPixels();
    // The panel's wood (#a8743f) fills the middle of the screen; the shade darkens the corners.
    SDL_Color middle = eng::pixelAt(*picture, width / 2, height / 2 + 20);
    SDL_Color corner = eng::pixelAt(*picture, 5, height - 5);
    // With a tolerance of 40, red may lie from 128 to 208 and green from 76 to 156.
    EXPECT_NEAR(middle.r, 0xa8, 40);
    EXPECT_NEAR(middle.g, 0x74, 40);
    // The three channels together must stay under 420, an average of 140 each.
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 140);
    // The pass was made from the engine and the device, so it is released while both still exist.
    pass.reset();
  }
}

// The rows' two lines of text lie on a flat face: no stripe of the plate's highlight, lip or
// rim runs across them (it read as the names struck through).
TEST(SavedGameScreen, NoStripeOfTheRowsPlateRunsThroughItsText) {
  // A pixel counts as a stripe when its three channel differences from one of the plate's colours
  // add up to less than 24: off by 7 in each channel gives 21 and counts, off by 8 gives 24 and
  // does not.
  auto isStripe = [](SDL_Color c) {
    auto near = [&c](int r, int g, int b) { return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 24; };
    return near(0xd9, 0xa6, 0x6b) || near(0x7d, 0x52, 0x30) || near(0x5e, 0x3b, 0x22);
  };
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameRun run(width, height);
    const std::filesystem::path cloud = run.dataDir() / "cloud";
    std::filesystem::create_directories(cloud);
    putCopy(cloud, "", 3720, "Saved game at 12/24/2026 9:00:00 PM");
    putCopy(cloud, ".sync-conflict-20261221-101500-ABC", 60, "");
    run.load("Level_1");
    run.driver().step(2);
    eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(width, height);
    ASSERT_TRUE(made) << made.message();
    auto device = std::move(made).value();
    auto pass = app::installDrawing(run.engine(), *device, nullptr);
    service().ShowSelectUI();
    run.driver().step(2);
    auto* screen = run.engine().findObjectOfType<eng::ServiceScreen>();
    ASSERT_NE(screen, nullptr);
    auto picture = device->readPixels();
    std::vector<eng::GameObject*> rows = rowsOf(screen);
    ASSERT_EQ(rows.size(), 2u);
    for (eng::GameObject* row : rows) {
      auto at = eng::placementOf(*row, width, height);
      ASSERT_TRUE(at);
      const eng::UiRect r = at->screen();
      // Leaves out a twentieth of the width at either end, where the plate's edges run. A row 400
      // wide at x = 100 is read from 120 up to 480.
      const int left = static_cast<int>(r.x + r.width * 0.05f), right = static_cast<int>(r.x + r.width * 0.95f);
      int textLines = 0;
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        int stripe = 0, letters = 0;
        for (int x = left; x < right; ++x) {
          const SDL_Color c = eng::pixelAt(*picture, x, y);
          // Both counters add 0 or 1 per pixel. No pixel counts in both: a letter needs red above
          // 240, and the lightest stripe colour has red 217, at least 24 away.
          stripe += isStripe(c);
          letters += c.r > 240 && c.g > 230 && c.b > 210;
        }
        if (letters == 0) continue;  // a line of the plate above, below or between the texts
        ++textLines;
        // A stripe across the row would fill nearly the whole line, while the blended edges of
        // letters touch these colours only here and there. Half the width tells them apart: at 360
        // pixels read, 180 already fail.
        EXPECT_LT(stripe, (right - left) / 2)
            << "a stripe through the text at " << y - static_cast<int>(r.y) << " px from the row's bottom";
      }
      // Lines without letters are skipped above, so a row with no text drawn would pass unnoticed
      // without this lower bound.
      EXPECT_GT(textLines, 10);
    }
    pass.reset();
  }
}

}  // namespace

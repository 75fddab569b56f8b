// The store's review card after level 20 and from a button, and the store page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "../progress/cloud_test_support.h"
#include "../support/scoped_environment.h"
#include "platform/services/address_opener.h"
#include "services/rate_me.h"
#include "services/review_button.h"

namespace {

using level_test::GameRun;

// Keeps the lines that equal one of the known review messages, in their order, and drops
// everything else the game logs. The match is exact, spelling included, so a changed message has
// to be changed here as well.
std::vector<std::string> reviewLines(const eng::Log& log) {
  static const std::set<std::string> lines{"Reveiw Part 2", "Reveiw Part 3", "Reveiw Part 4", "NoError",
                                           "RequestError",  "LaunchError",   "StoreNotFound"};
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (lines.count(line)) out.push_back(line);
  return out;
}

// The messages show how far the sequence got: Part 3 appears only after a successful request and
// Part 4 only after a successful launch. Each failure ends it with one line naming the error.
TEST(ReviewButton, TheSequenceRunsAcrossFramesAndEndsWithOneLineForEveryAnswerOfTheStore) {
  struct Case {
    const char* mode;  // empty: the stand-in's default
    std::vector<std::string> lines;
  } cases[] = {
      {"", {"Reveiw Part 2", "StoreNotFound"}},
      {"no-store", {"Reveiw Part 2", "StoreNotFound"}},
      {"request-error", {"Reveiw Part 2", "RequestError"}},
      {"launch-error", {"Reveiw Part 2", "Reveiw Part 3", "LaunchError"}},
      {"ok", {"Reveiw Part 2", "Reveiw Part 3", "Reveiw Part 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.mode ? c.mode : "default");
    GameRun run;
    if (*c.mode) eng::setReviewMode(*eng::parseReviewMode(c.mode));
    auto* review = run.engine().createObject("Rate")->addComponent<brindle::ReviewButton>();
    review->askForReview();
    // The first message comes from the call itself, before any frame; everything after it needs
    // the driver to step.
    EXPECT_EQ(reviewLines(run.engine().log()), std::vector<std::string>{"Reveiw Part 2"});
    ASSERT_NE(review->reviewManager, nullptr);
    run.driver().step();
    if (std::string(c.mode) == "ok" || std::string(c.mode) == "launch-error") {
      EXPECT_TRUE(review->reviewInfo.has_value());  // held while the launch runs
    }
    run.driver().step(4);
    EXPECT_EQ(reviewLines(run.engine().log()), c.lines);
    // Whatever the outcome, the review info is released at the end, so a later request starts
    // without an old one.
    EXPECT_FALSE(review->reviewInfo.has_value());
  }
}

TEST(ReviewButton, WinningLevelTwentyAsksForTheCardOnlyWhereTheSceneHoldsTheButton) {
  for (bool withButton : {true, false}) {
    SCOPED_TRACE(withButton ? "with" : "without");
    GameRun run;
    run.load("Level_20");
    auto* button = run.engine().findObjectOfType<brindle::ReviewButton>();
    ASSERT_NE(button, nullptr);
    // The frame after this call lets the removal take effect before the level is won.
    if (!withButton) run.engine().destroy(&button->gameObject());
    run.driver().step();
    cloud_test::win(run);
    ASSERT_TRUE(run.engine().findObjectOfType<brindle::PlayerCollider>()->isWin);
    run.driver().step(4);
    const std::vector<std::string> expected =
        withButton ? std::vector<std::string>{"Reveiw Part 2", "StoreNotFound"} : std::vector<std::string>{};
    EXPECT_EQ(reviewLines(run.engine().log()), expected);
  }
}

TEST(RateMe, TheStorePageOfTheMakersGamesIsOpenedInGerman) {
  GameRun run;
  std::vector<std::string> opened;
  // The replacement records the address and reports success, so no browser is started by the test.
  eng::addressOpener().replace([&](const std::string& address) {
    opened.push_back(address);
    return eng::Result<void>();
  });
  run.engine().createObject("Rate")->addComponent<brindle::RateMe>()->RateGame();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://play.google.com/store/apps/dev?id=8417293651024178833&hl=de");
}

TEST(RateMe, AHandlerThatCannotStartIsLoggedAndTheGameGoesOn) {
  GameRun run;
  testing_support::TempDir nothingHere;
  // PATH names an empty directory only, so xdg-open cannot be found and starting it must fail.
  testing_support::ScopedEnvironment path("PATH", nothingHere.path().c_str());
  run.engine().createObject("Rate")->addComponent<brindle::RateMe>()->RateGame();
  run.driver().step(2);
  EXPECT_GE(
      level_test::logIndex(run.engine().log(), "RateMe: the store page could not be opened: cannot start xdg-open"), 0);
  // A handler that never started must not be left in the count of running ones.
  EXPECT_EQ(eng::addressOpener().running(), 0u);
}

TEST(AddressOpener, TheHandlerGetsTheAddressAsItsOneArgumentWithNoShellAndIsReapedByTheFrames) {
  testing_support::TempDir bin;
  const std::filesystem::path record = bin.path() / "record.txt";
  {
    std::ofstream script(bin.path() / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << "'\n";
  }
  ::chmod((bin.path() / "xdg-open").c_str(), 0755);
  // The temporary directory comes first so that its xdg-open is found before an installed one. The
  // system directories stay reachable, so a shell expanding the address would really be able to
  // run touch.
  testing_support::ScopedEnvironment path("PATH", (bin.path().string() + ":/usr/bin:/bin").c_str());
  GameRun run;
  // Holds characters a shell would act on: an ampersand, a semicolon, a command substitution,
  // backquotes and a space. If one were involved, the file "ran" would appear.
  const std::string address = "https://example.org/?a=1&b=$(touch " + (bin.path() / "ran").string() + ");`id` x";
  const eng::Result<void> opened = eng::addressOpener().open(address);
  ASSERT_TRUE(opened) << opened.message();
  EXPECT_EQ(eng::addressOpener().running(), 1u);
  // The handler is a real process and takes real time, while the steps do not wait for it. The
  // frames collect it when it ends, and the limit keeps a stuck one from hanging the test.
  for (int frame = 0; frame < 200000 && eng::addressOpener().running() > 0; ++frame) run.driver().step();
  EXPECT_EQ(eng::addressOpener().running(), 0u);
  EXPECT_EQ(level_test::readFile(record), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(bin.path() / "ran"));
}

}  // namespace

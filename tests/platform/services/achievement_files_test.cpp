// The unlocked achievements of the local game service: a file cut short or unreadable never
// costs an unlock, and the conflict copies of two machines come together as one file.
#include "platform/services/achievement_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/headless_driver.h"
#include "platform/services/local_game_service.h"
#include "platform/services/wall_clock.h"
#include "support/quiet_config.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// 2026-12-25 10:00:00 UTC
constexpr std::int64_t kNow = 1798192800;

// Read as binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the next line runs. What the file held before is replaced.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Also checks that the file parses without a problem, so a test using it proves the file was
// written whole as well as what it holds.
eng::Unlocks unlocksIn(const std::filesystem::path& file) {
  std::string problem;
  eng::Unlocks unlocks = eng::parseUnlocks(fileText(file), problem);
  EXPECT_EQ(problem, "") << file;
  return unlocks;
}

TEST(AchievementFiles, AFileCutShortAtAnyByteKeepsEveryEntryThatWasComplete) {
  // The entries list their members in different orders, and b's "unlocked" is no date. The
  // expected 200 shows that the time comes from unlockedUnixSeconds alone.
  const std::string text =
      "{\n  \"a\": {\"unlocked\": \"2026-12-25T10:00:00Z\", \"unlockedUnixSeconds\": 100},\n"
      "  \"b\": {\"unlockedUnixSeconds\": 200, \"unlocked\": \"x\"}\n}\n";
  // One past the brace that closes a, which is the shortest cut that still contains the whole
  // entry. The search for b's brace goes on from there.
  const std::size_t aEnds = text.find('}') + 1;
  const std::size_t bEnds = text.find('}', aEnds) + 1;
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::string problem;
    eng::Unlocks unlocks = eng::parseUnlocks(text.substr(0, cut), problem);
    eng::Unlocks expected;
    if (cut >= aEnds) expected["a"] = 100;
    if (cut >= bEnds) expected["b"] = 200;
    EXPECT_EQ(unlocks, expected);
    // Only the closing brace and the line end after it may be missing without the file being damaged.
    if (cut <= bEnds + 1) {
      // After b's brace come a line end, the closing brace and another line end. A cut of bEnds +
      // 1 therefore still lacks the closing brace, while bEnds + 2 lacks just the last line end.
      EXPECT_NE(problem, "");
    }
  }
  // The uncut text must give no problem, or a parser that always complains would pass the loop
  // above.
  std::string problem;
  EXPECT_EQ(eng::parseUnlocks(text, problem), (eng::Unlocks{{"a", 100}, {"b", 200}}));
  EXPECT_EQ(problem, "");
}

TEST(AchievementFiles, EntriesOfAnotherShapeAreLeftOutAndTheFileCountsAsDamaged) {
  // Where a sound b follows the bad a, it shows that parsing goes on past a bad entry. The number
  // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit time. A time of 0 is refused
  // too, as unlockedAt answers 0 for an achievement that is not unlocked.
  struct Row {
    const char* text;
    eng::Unlocks kept;
  } rows[] = {
      {R"({"a":{"unlockedUnixSeconds":"100"},"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":{"unlockedUnixSeconds":1.5},"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":{"unlockedUnixSeconds":{"n":1}},"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":{"unlockedUnixSeconds":18446744073709551615},"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":{"unlockedUnixSeconds":0},"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":100,"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":[1],"b":{"unlockedUnixSeconds":200}})", {{"b", 200}}},
      {R"({"a":{}})", {}},
      {R"([{"a":{"unlockedUnixSeconds":200}}])", {}},
      {R"("text")", {}},
      {"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string problem;
    EXPECT_EQ(eng::parseUnlocks(row.text, problem), row.kept);
    EXPECT_NE(problem, "");
  }
}

// A run of the game whose cloud folder is "cloud" in a fresh data folder.
struct CloudRun {
  CloudRun() : driver(configFor(data.path())) {
    // With the clock fixed, a new unlock is stamped with exactly kNow, which the tests compare
    // against.
    eng::wallClock().fix(eng::WallClock::TimePoint(std::chrono::seconds(kNow)));
    // Made here because the tests write files into the folder before signing in, and opening a
    // file for writing does not create its folder.
    std::filesystem::create_directories(cloud());
  }
  // Static because it runs in the initialiser list, before the driver exists.
  static eng::EngineConfig configFor(const std::filesystem::path& data) {
    eng::EngineConfig c = testing_support::quietConfig();
    c.assetsDir = BRINDLE_SOURCE_ASSETS;
    c.dataDir = data;
    return c;
  }
  std::filesystem::path cloud() const { return data / "cloud"; }
  std::filesystem::path file() const { return cloud() / "achievements.json"; }
  // Asks for the current service on each call, and the cast throws if that is of another type. As
  // gameService() takes no engine, two nested runs get the same answer at any one moment, so use
  // the outer run's service once the inner run has ended.
  eng::LocalGameService& service() { return dynamic_cast<eng::LocalGameService&>(eng::gameService()); }
  // Put the files a test needs in the cloud folder before this call. A failed ASSERT here leaves
  // just this helper, and the calling test goes on.
  void signIn() {
    service().activate(true);
    service().signIn(eng::SignInPrompt::OncePerRun, {}, [](eng::SignInStatus) {});
    driver.step(2);
    ASSERT_TRUE(service().isSignedIn());
  }
  // Reports the achievement and waits for the answer; whether the service took it.
  bool report(const std::string& id) {
    // Stays false when no answer comes within the two frames, so silence counts as a refusal.
    bool taken = false;
    service().reportAchievement(id, 100.0, [&](bool t) { taken = t; });
    driver.step(2);
    return taken;
  }
  bool logged(const std::string& part) {
    for (const std::string& line : driver.engine().log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Declared before the driver, so the folder exists when the engine is configured and is removed
  // after the engine has gone.
  TempDir data;
  eng::HeadlessDriver driver;
};

TEST(AchievementFiles, ADamagedFileKeepsItsCompleteEntriesBesideTheNewUnlockAndIsSetAside) {
  // The first entry is complete and the second breaks off inside a key, so 01 is kept with its 100
  // and 02 is lost.
  const std::string cutShort =
      "{\n  \"brindle-achieve-01\": {\"unlockedUnixSeconds\": 100},\n  \"brindle-achieve-02\": {\"unlockedUnix";
  struct Row {
    const char* kind;
    eng::Unlocks kept;  // besides the new unlock
  } rows[] = {{"cut short", {{"brindle-achieve-01", 100}}}, {"pipe", {}}, {"endless device", {}}, {"too long", {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    CloudRun run;
    const std::string kind = row.kind;
    if (kind == "cut short") {
      writeText(run.file(), cutShort);
    } else if (kind == "pipe") {
      // Opening a pipe that has no writer for plain reading blocks, so a service that did so would
      // hang the test here.
      ASSERT_EQ(::mkfifo(run.file().c_str(), 0600), 0);
    } else if (kind == "endless device") {
      std::filesystem::create_symlink("/dev/zero", run.file());
    } else {
      // Too long to be read: nothing of it is taken, yet it is kept whole beside.
      writeText(run.file(), R"({"brindle-achieve-01":{"unlockedUnixSeconds":100}})" +
                                std::string(eng::kLargestAchievementsFile, ' '));
    }
    // Taken before signing in, as a sound file replaces this one later. symlink_status looks at
    // the link itself, not at the device it points to.
    const auto before = std::filesystem::symlink_status(run.file()).type();
    run.signIn();
    ASSERT_TRUE(run.report("brindle-achieve-03"));
    eng::Unlocks expected = row.kept;
    expected["brindle-achieve-03"] = kNow;
    EXPECT_EQ(unlocksIn(run.file()), expected);
    const std::filesystem::path aside = run.cloud() / "achievements.json.damaged";
    // The same type as before means the thing itself was moved aside: a pipe is still a pipe and a
    // link still a link, not a copy of what they yield.
    EXPECT_EQ(std::filesystem::symlink_status(aside).type(), before);
    // The pipe and the endless device cannot be read back as text, so their type has to do.
    if (kind == "cut short") {
      EXPECT_EQ(fileText(aside), cutShort);
    }
    EXPECT_TRUE(run.logged(run.file().string() + " (")) << "the log names the damaged file";
    EXPECT_TRUE(run.logged("set aside as " + aside.string()));
    EXPECT_GT(run.service().unlockedAt("brindle-achieve-03"), 0);
  }
}

TEST(AchievementFiles, UnlocksOfTwoMachinesApartAreMergedAtTheirEarliestTimeAndTheCopiesRemoved) {
  CloudRun run;
  writeText(run.file(),
            R"({"brindle-achieve-01":{"unlockedUnixSeconds":100},"brindle-achieve-02":{"unlockedUnixSeconds":200}})");
  const std::filesystem::path syncthing = run.cloud() / "achievements.sync-conflict-20261225-101500-ABC1234.json";
  const std::filesystem::path dropbox = run.cloud() / "achievements (Anna's conflicted copy 2026-12-25).json";
  const std::filesystem::path other = run.cloud() / "achievements_conflict-20261225-101500.json";
  const std::filesystem::path cutShort = run.cloud() / "achievements_conflict-20261226-090000.json";
  writeText(syncthing,
            R"({"brindle-achieve-02":{"unlockedUnixSeconds":150},"brindle-achieve-03":{"unlockedUnixSeconds":300}})");
  writeText(dropbox, R"({"brindle-achieve-04":{"unlockedUnixSeconds":50}})");
  writeText(other, R"({"brindle-achieve-01":{"unlockedUnixSeconds":90}})");
  // The copy breaks off inside 06, so it gives 05 and nothing else.
  writeText(cutShort, R"({"brindle-achieve-05":{"unlockedUnixSeconds":70},"brindle-achieve-06":{"unl)");
  // Not conflict copies of ours: left as they are.
  const std::filesystem::path notes = run.cloud() / "achievements-notes.json";
  const std::filesystem::path temporary = run.cloud() / ".syncthing.achievements.json.tmp";
  // Each of these two files holds a sound entry found nowhere else, so reading either by mistake
  // would add 07 or 08 to the merged unlocks.
  writeText(notes, R"({"brindle-achieve-07":{"unlockedUnixSeconds":10}})");
  writeText(temporary, R"({"brindle-achieve-08":{"unlockedUnixSeconds":10}})");

  run.signIn();
  // The smaller time wins where two files share an entry: 01 has 100 and 90 and becomes 90, 02 has
  // 200 and 150 and becomes 150. The others come from one file each.
  const eng::Unlocks merged{{"brindle-achieve-01", 90},
                            {"brindle-achieve-02", 150},
                            {"brindle-achieve-03", 300},
                            {"brindle-achieve-04", 50},
                            {"brindle-achieve-05", 70}};
  EXPECT_EQ(unlocksIn(run.file()), merged);
  for (const auto& copy : {syncthing, dropbox, other, cutShort}) EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
  // The damaged copy has left its old name like the others, but it is renamed and not deleted, so
  // the part that could not be read is still there.
  EXPECT_TRUE(std::filesystem::exists(cutShort.string() + ".damaged"));
  EXPECT_TRUE(std::filesystem::exists(notes));
  EXPECT_TRUE(std::filesystem::exists(temporary));
  EXPECT_TRUE(run.logged("the conflict copy " + syncthing.string() + " merged into " + run.file().string()));
  EXPECT_EQ(run.service().unlockedAt("brindle-achieve-07"), 0);

  // Reporting one already unlocked keeps its first time.
  ASSERT_TRUE(run.report("brindle-achieve-04"));
  // The report was made at kNow, far later than 50, so the earliest time wins here as it does in a
  // merge.
  EXPECT_EQ(run.service().unlockedAt("brindle-achieve-04"), 50);
}

TEST(AchievementFiles, EachEngineHasItsOwnStandInWhetherTheEnginesFollowOrNest) {
  // One after the other: the later run starts with nothing of the earlier one.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    CloudRun run;
    // In the second round this would be 1 if the count outlived the engine of the first.
    EXPECT_EQ(run.service().reportsOf("brindle-achieve-01"), 0);
    run.signIn();
    ASSERT_TRUE(run.report("brindle-achieve-01"));
    EXPECT_EQ(run.service().reportsOf("brindle-achieve-01"), 1);
  }
  // Nested: the inner run's failing service leaves the outer one signed in and working.
  CloudRun outer;
  outer.signIn();
  {
    CloudRun inner;
    // Set after the inner run is built, so that it applies to the inner service.
    eng::setGameServiceMode(eng::GameServiceMode::NetworkError);
    // Signs in step by step because the helper signIn() asserts success, and here the sign-in has
    // to fail.
    inner.service().activate(true);
    inner.service().signIn(eng::SignInPrompt::OncePerRun, {}, [](eng::SignInStatus) {});
    inner.driver.step(2);
    EXPECT_FALSE(inner.service().isSignedIn());
  }
  // The inner run ended at the brace above, so service() reaches the outer one again. Its mode
  // must still be Ok although the inner one was set to NetworkError.
  EXPECT_EQ(outer.service().mode(), eng::GameServiceMode::Ok);
  EXPECT_TRUE(outer.service().isSignedIn());
  ASSERT_TRUE(outer.report("brindle-achieve-02"));
  EXPECT_GT(outer.service().unlockedAt("brindle-achieve-02"), 0);
}

}  // namespace

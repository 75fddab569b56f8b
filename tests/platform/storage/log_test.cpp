// The log belongs to the engine core; it is tested here beside the other files the game
// writes into its data folder.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/atomic_file.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(Log, KeepsEveryLineAndMatchesWholeLinesOnly) {
  eng::Log log;
  log.setEchoToStderr(false);
  log.write("Spike Hit");
  log.write("score:12");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Spike Hit", "score:12"}));
  // The search compares complete lines, so neither the beginning "score:" nor a line with an extra
  // blank at its end is found.
  EXPECT_TRUE(log.contains("score:12"));
  EXPECT_FALSE(log.contains("score:"));
  EXPECT_FALSE(log.contains("Spike Hit "));
  log.clear();
  EXPECT_FALSE(log.contains("Spike Hit"));
}

TEST(Log, EchoesToStandardErrorUnlessTurnedOff) {
  eng::Log log;
  // The capture spans both writes, so comparing the whole text shows that the first line came out
  // and that "quiet" did not.
  testing::internal::CaptureStderr();
  log.write("Init Success");
  log.setEchoToStderr(false);
  log.write("quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Init Success\n");
}

TEST(Log, FileGetsEachLineAtOnceAndKeepsEarlierRuns) {
  TempDir folder;
  // The test makes neither "new" nor "folder", so openFile has to create the parents itself.
  auto file = folder / "new/folder/brindle.log";
  {
    eng::Log first;
    first.setEchoToStderr(false);
    ASSERT_TRUE(first.openFile(file.string()));
    first.write("first run");
    // Read while the log is still open: a crash now must not lose the line.
    EXPECT_EQ(eng::readWholeFile(file), "first run\n");
  }
  // The first log was destroyed at the end of its block. Opening the same file again must append,
  // since truncating it would lose "first run".
  eng::Log second;
  second.setEchoToStderr(false);
  ASSERT_TRUE(second.openFile(file.string()));
  second.write("second run");
  EXPECT_EQ(eng::readWholeFile(file), "first run\nsecond run\n");
}

TEST(Log, FileThatCannotBeOpenedLeavesTheLogWorking) {
  TempDir folder;
  std::ofstream(folder / "blocker") << "a file where a folder should be";
  eng::Log log;
  log.setEchoToStderr(false);
  // "blocker" is a plain file, so no folder can exist at that path and opening must fail. The
  // result is only false: lines are still kept in memory afterwards.
  EXPECT_FALSE(log.openFile((folder / "blocker/brindle.log").string()));
  log.write("still kept");
  EXPECT_TRUE(log.contains("still kept"));
}

TEST(Log, FreeFunctionWritesToStandardErrorWithoutAnEngine) {
  testing::internal::CaptureStderr();
  // No Log object or engine exists in this test, so the line can only show up on standard error.
  eng::log("SaveLoadManager: Save Data");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SaveLoadManager: Save Data\n");
}

}  // namespace

/*
 * Runs atomic writing, whole and bounded reading, setting aside and the clean-up of leftovers on
 * real files in a temporary folder. The tests plant files through a plain stream, call the
 * function and then compare contents and often the folder's full listing, since a stray temporary
 * is a failure even when the target is right. Failures are provoked in two ways: a file size limit
 * for the whole process makes a real write fail, and TestFileCalls makes one chosen call fail with
 * a chosen error number.
 */
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>

#include "platform/core/engine.h"
#include "support/quiet_config.h"
#include "support/temp_dir.h"
#include "support/test_file_calls.h"

namespace {

using testing_support::TempDir;

// Goes round the code under test, so a planted file does not depend on what is being checked. The
// stream is a temporary that closes at the end of the statement, so the file is complete on
// return.
void writePlain(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The directory iterator gives no fixed order, hence the sort. It does list names that start with
// a dot, so a forgotten temporary shows up here.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Makes every write past a few bytes fail, as a full disk would, for the life of the object.
class FileSizeLimit {
 public:
  // Writing past the limit raises SIGXFSZ, which ends the process by default. The signal is
  // ignored before the limit is set, so that the write returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // privileges could not raise it again in the destructor.
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The limit is lifted first and the handler put back last; the other way round, a write in
  // between could still kill the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(AtomicFile, WritesNewFileCreatingItsFolders) {
  TempDir folder;
  auto target = folder / "a/b/prefs.json";
  const eng::Result<void> written = eng::writeFileAtomically(target, "hello");
  EXPECT_TRUE(written) << written.message();
  EXPECT_EQ(eng::readWholeFile(target), "hello");
  EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"prefs.json"}) << "no temporary file is left";
}

// The new content is shorter than the old one, so writing over the file in place would leave the
// old tail behind and fail the comparison.
TEST(AtomicFile, ReplacesExistingFileWholly) {
  TempDir folder;
  auto target = folder / "save.dat";
  writePlain(target, "a much longer old content");
  const eng::Result<void> written = eng::writeFileAtomically(target, "new");
  EXPECT_TRUE(written) << written.message();
  EXPECT_EQ(eng::readWholeFile(target), "new");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
  TempDir folder;
  auto target = folder / "save.dat";
  writePlain(target, "old");
  std::string error;
  {
    // With 8 bytes allowed and 1000 to write, the write can begin but not finish. The limit counts
    // for the whole process, so the block ends it before the checks, and the message is copied out
    // because the result ends with it.
    FileSizeLimit limit(8);
    const eng::Result<void> written = eng::writeFileAtomically(target, std::string(1000, 'x'));
    EXPECT_FALSE(written);
    error = written.message();
  }
  EXPECT_NE(error, "");
  EXPECT_EQ(eng::readWholeFile(target), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, EveryFailedStepIsReportedAndOnlyAFailedFolderSyncLeavesTheNewFileInPlace) {
  using testing_support::FileCall;
  // For each failing step: the call that fails, how the message must begin, and what the target
  // holds afterwards.
  struct Case {
    FileCall call;
    const char* error;
    const char* kept;
  } cases[] = {
      {FileCall::Write, "cannot write", "old"},
      {FileCall::Fsync, "cannot sync", "old"},
      {FileCall::Rename, "cannot replace", "old"},
      // The rename is done, but not durable: no more a finished save than an unsynced file.
      {FileCall::FolderFsync, "cannot sync folder", "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    TempDir folder;
    auto target = folder / "save.dat";
    writePlain(target, "old");
    testing_support::TestFileCalls calls;
    calls.failWith(c.call, "", EIO);
    const eng::Result<void> written = eng::writeFileAtomically(target, "new");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error().systemErrorNumber, EIO);
    const std::string& error = written.message();
    // "cannot sync" is also the beginning of "cannot sync folder", so for the file's own sync it
    // is the kept "old" that shows the failure came before the rename.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
    EXPECT_EQ(eng::readWholeFile(target), c.kept);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.dat"});
  }
}

TEST(AtomicFile, ReportsFolderThatCannotBeCreated) {
  TempDir folder;
  // No folder can be made where a plain file stands, and the message must name that path.
  writePlain(folder / "blocker", "a file where a folder should be");
  const eng::Result<void> written = eng::writeFileAtomically(folder / "blocker/prefs.json", "x");
  EXPECT_FALSE(written);
  EXPECT_NE(written.message().find("blocker"), std::string::npos) << written.message();
}

TEST(AtomicFile, ReportsTargetThatIsAFolder) {
  TempDir folder;
  // The folder has something inside, so removing it to make room for the file would be noticed as
  // well.
  std::filesystem::create_directories(folder / "prefs.json/inside");
  const eng::Result<void> written = eng::writeFileAtomically(folder / "prefs.json", "x");
  EXPECT_FALSE(written);
  EXPECT_NE(written.message(), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json/inside"));
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, ReadWholeFileKeepsEveryByte) {
  TempDir folder;
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The six bytes are a, zero, b, carriage return, line feed and 0xff.
  std::string bytes("a\0b\r\n\xff", 6);
  bytes += std::string(40000, 'z');  // longer than one read
  writePlain(folder / "bin", bytes);
  EXPECT_EQ(eng::readWholeFile(folder / "bin"), bytes);
  // A file that cannot be read gives no value at all, which keeps it apart from an empty file.
  EXPECT_EQ(eng::readWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(eng::readWholeFile(folder.path()), std::nullopt) << "a folder is not a file";
}

TEST(AtomicFile, SetAsideKeepsEveryEarlierCopyUpToTheBoundDroppingTheOldestFirst) {
  TempDir folder;
  auto file = folder / "GameSav120.dat";
  // Copy 0 is the plain ".damaged" name; copy n ends in ".damaged.n".
  auto copy = [&](int n) {
    return folder / ("GameSav120.dat.damaged" + (n == 0 ? std::string() : "." + std::to_string(n)));
  };
  // Two more files are set aside than are kept. If the bound were 3, "damaged 0" to "damaged 4"
  // would go in, and copies 0, 1 and 2 would end as 4, 3 and 2.
  for (int i = 0; i < eng::kKeptDamagedCopies + 2; ++i) {
    writePlain(file, "damaged " + std::to_string(i));
    EXPECT_EQ(eng::setAside(file), copy(0));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  // The newest under ".damaged", then older ones by number; the two oldest are gone.
  for (int n = 0; n < eng::kKeptDamagedCopies; ++n)
    EXPECT_EQ(eng::readWholeFile(copy(n)), "damaged " + std::to_string(eng::kKeptDamagedCopies + 1 - n)) << n;
  EXPECT_FALSE(std::filesystem::exists(copy(eng::kKeptDamagedCopies)));
  EXPECT_EQ(namesIn(folder.path()).size(), static_cast<std::size_t>(eng::kKeptDamagedCopies));
  // With nothing to set aside, the returned path is empty.
  EXPECT_EQ(eng::setAside(folder / "missing.json"), std::filesystem::path());
}

TEST(AtomicFile, ReadRegularFileTakesOnlyRegularFilesUpToTheirLimit) {
  TempDir folder;
  writePlain(folder / "small", "12345");
  // One byte over the limit of 10 used below, so the check sits right at the bound.
  writePlain(folder / "large", std::string(11, 'x'));
  std::filesystem::create_symlink("/dev/zero", folder / "endless");
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test; the link
  // above would never come to an end of file.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder");
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    const char* error;
    int errorNumber;  // the system's, only where opening or reading failed
  };
  for (const Case& c :
       {Case{"small", "12345", "", 0}, Case{"large", std::nullopt, "it is 11 bytes long, more than the 10 allowed", 0},
        Case{"endless", std::nullopt, "not a regular file", 0}, Case{"pipe", std::nullopt, "not a regular file", 0},
        Case{"folder", std::nullopt, "not a regular file", 0},
        Case{"missing", std::nullopt, "No such file or directory", ENOENT}}) {
    SCOPED_TRACE(c.name);
    const eng::Result<std::string> read = eng::readRegularFile(folder / c.name, 10);
    EXPECT_EQ(read.ok(), c.bytes.has_value());
    if (read) {
      EXPECT_EQ(read.value(), c.bytes);
    }
    EXPECT_EQ(read.message(), c.error);
    // Asked on success too, where the number must be 0. Refusals by type or length also carry 0,
    // as no system call failed there.
    EXPECT_EQ(read.error().systemErrorNumber, c.errorNumber);
  }
}

TEST(AtomicFile, LeftoversOfInterruptedWritesAreRemovedAndNothingElse) {
  TempDir folder;
  std::filesystem::create_directory(folder / "cloud");
  // A process id that cannot be running: above the largest the kernel hands out.
  const std::string gone = "4194305";
  const std::string mine = std::to_string(::getpid());
  const std::vector<std::string> leftovers = {".GameSav120.dat.tmp." + gone + ".0", ".prefs.json.tmp." + gone + ".17",
                                              "cloud/.slot1.tmp." + gone + ".3"};
  // Each name misses one condition for removal: this process is still running, "x" is no process
  // id, the leading dot is absent, no file name stands before ".tmp", the process id and number
  // are absent, or the file is newer than the start.
  const std::vector<std::string> kept = {"GameSav120.dat",          ".GameSav120.dat.tmp." + mine + ".0",
                                         ".GameSav120.dat.tmp.x.0", "GameSav120.dat.tmp." + gone + ".0",
                                         ".tmp." + gone + ".0",     ".notes.tmp",
                                         ".late.tmp." + gone + ".1"};
  for (const auto& name : leftovers) writePlain(folder / name, "part");
  for (const auto& name : kept) writePlain(folder / name, "keep");
  // Five seconds ahead, so the files just written count as older than the start. The late one is
  // then dated a second beyond it.
  const auto startedAt = std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5);
  // Written after the start: another run's write in progress.
  std::filesystem::last_write_time(folder / (".late.tmp." + gone + ".1"), startedAt + std::chrono::seconds(1));
  // The three include the one in the cloud folder, so subfolders are searched too.
  EXPECT_EQ(eng::removeLeftoverTemporaries(folder.path(), startedAt), 3);
  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

TEST(AtomicFile, AGameStartClearsItsDataFolderOfLeftovers) {
  TempDir folder;
  const auto leftover = folder / ".GameSav120.dat.tmp.4194305.2";
  writePlain(leftover, "part");
  // Dated an hour back, so it clearly lies before the start of the engine made below, whose
  // constructor does the clean-up.
  std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  eng::EngineConfig config = testing_support::quietConfig();
  config.dataDir = folder.path();
  eng::Engine engine(config);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(engine.log().contains("Storage: removed 1 temporary files that interrupted writes left in " +
                                    folder.path().string()));
}

}  // namespace

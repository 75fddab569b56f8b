#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

void writePlain(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Makes every write past a few bytes fail, as a full disk would, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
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
  EXPECT_EQ(eng::writeFileAtomically(target, "hello"), "");
  EXPECT_EQ(eng::readWholeFile(target), "hello");
  EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"prefs.json"}) << "no temporary file is left";
}

TEST(AtomicFile, ReplacesExistingFileWholly) {
  TempDir folder;
  auto target = folder / "save.dat";
  writePlain(target, "a much longer old content");
  EXPECT_EQ(eng::writeFileAtomically(target, "new"), "");
  EXPECT_EQ(eng::readWholeFile(target), "new");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
  TempDir folder;
  auto target = folder / "save.dat";
  writePlain(target, "old");
  std::string error;
  {
    FileSizeLimit limit(8);
    error = eng::writeFileAtomically(target, std::string(1000, 'x'));
  }
  EXPECT_NE(error, "");
  EXPECT_EQ(eng::readWholeFile(target), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, ReportsFolderThatCannotBeCreated) {
  TempDir folder;
  writePlain(folder / "blocker", "a file where a folder should be");
  std::string error = eng::writeFileAtomically(folder / "blocker/prefs.json", "x");
  EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

TEST(AtomicFile, ReportsTargetThatIsAFolder) {
  TempDir folder;
  std::filesystem::create_directories(folder / "prefs.json/inside");
  EXPECT_NE(eng::writeFileAtomically(folder / "prefs.json", "x"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json/inside"));
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, ReadWholeFileKeepsEveryByte) {
  TempDir folder;
  std::string bytes("a\0b\r\n\xff", 6);
  bytes += std::string(40000, 'z');  // longer than one read
  writePlain(folder / "bin", bytes);
  EXPECT_EQ(eng::readWholeFile(folder / "bin"), bytes);
  EXPECT_EQ(eng::readWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(eng::readWholeFile(folder.path()), std::nullopt) << "a folder is not a file";
}

TEST(AtomicFile, SetAsideRenamesAndReplacesOlderDamagedCopy) {
  TempDir folder;
  auto file = folder / "prefs.json";
  writePlain(folder / "prefs.json.damaged", "older");
  writePlain(file, "broken");
  EXPECT_EQ(eng::setAside(file), folder / "prefs.json.damaged");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(eng::readWholeFile(folder / "prefs.json.damaged"), "broken");
  EXPECT_EQ(eng::setAside(folder / "missing.json"), std::filesystem::path());
}

}  // namespace

/*
 * Checks how the data folder is chosen, created and turned into a string. dataFolderFrom decides
 * from two given values alone, so it is tested with a table; defaultDataFolder takes them from the
 * environment, which is therefore set for each block.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempDir;

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative XDG path is passed over just like an empty one. With neither value usable the
  // result is empty, and the last fallback is left to defaultDataFolder.
  const Case cases[] = {
      {"/x/data", "/home/ann", "/x/data/brindle"},
      {"", "/home/ann", "/home/ann/.local/share/brindle"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/brindle"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
    EXPECT_EQ(eng::dataFolderFrom(c.xdg, c.home), std::filesystem::path(c.expected));
  }
}

TEST(DataFolder, DefaultReadsTheEnvironmentAndIsNeverEmpty) {
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", "/x/data");
    ScopedEnvironment home("HOME", "/home/ann");
    EXPECT_EQ(eng::defaultDataFolder(), std::filesystem::path("/x/data/brindle"));
  }
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", "/home/ann");
    EXPECT_EQ(eng::defaultDataFolder(), std::filesystem::path("/home/ann/.local/share/brindle"));
  }
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", nullptr);
    // Without both variables the answer depends on the machine, so only an absolute path and one
    // of two folder names are asked for.
    std::filesystem::path folder = eng::defaultDataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(folder.filename() == "brindle" || folder.filename() == "brindle-data") << folder;
  }
}

TEST(DataFolder, EnsureFolderCreatesParentsAndReportsFailure) {
  TempDir folder;
  EXPECT_TRUE(eng::ensureFolder(folder / "a/b/brindle"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/brindle"));
  EXPECT_TRUE(eng::ensureFolder(folder / "a/b/brindle")) << "an existing folder is fine";

  std::ofstream(folder / "file") << "x";
  // A file in the folder's place, a path that leads through a file, and an empty path.
  for (const std::filesystem::path& refused : {folder / "file", folder / "file/below", std::filesystem::path()}) {
    SCOPED_TRACE(refused);
    const eng::Result<void> made = eng::ensureFolder(refused);
    EXPECT_FALSE(made);
    EXPECT_NE(made.message(), "");
  }
}

// A closing slash is dropped so that appending "/name" does not double it; the root alone keeps
// its slash.
TEST(DataFolder, StringFormTakesFileNamesAppendedDirectly) {
  EXPECT_EQ(eng::dataFolderString("/home/ann/.local/share/brindle/") + "/GameSav120.dat",
            "/home/ann/.local/share/brindle/GameSav120.dat");
  EXPECT_EQ(eng::dataFolderString("/tmp/d") + "/GameSav120.dat", "/tmp/d/GameSav120.dat");
  EXPECT_EQ(eng::dataFolderString("/"), "/");
}

}  // namespace

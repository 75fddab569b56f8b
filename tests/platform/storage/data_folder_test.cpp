#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "temp_folder.h"

namespace {

using testing_support::TempFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  struct Case { const char* xdg; const char* home; const char* expected; };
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
    std::filesystem::path folder = eng::defaultDataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(folder.filename() == "brindle" || folder.filename() == "brindle-data") << folder;
  }
}

TEST(DataFolder, EnsureFolderCreatesParentsAndReportsFailure) {
  TempFolder folder;
  EXPECT_EQ(eng::ensureFolder(folder / "a/b/brindle"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/brindle"));
  EXPECT_EQ(eng::ensureFolder(folder / "a/b/brindle"), "") << "an existing folder is fine";

  std::ofstream(folder / "file") << "x";
  EXPECT_NE(eng::ensureFolder(folder / "file"), "");
  EXPECT_NE(eng::ensureFolder(folder / "file/below"), "");
  EXPECT_NE(eng::ensureFolder(""), "");
}

TEST(DataFolder, StringFormTakesFileNamesAppendedDirectly) {
  EXPECT_EQ(eng::dataFolderString("/home/ann/.local/share/brindle/") + "/GameSav120.dat",
            "/home/ann/.local/share/brindle/GameSav120.dat");
  EXPECT_EQ(eng::dataFolderString("/tmp/d") + "/GameSav120.dat", "/tmp/d/GameSav120.dat");
  EXPECT_EQ(eng::dataFolderString("/"), "/");
}

}  // namespace

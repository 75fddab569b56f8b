/*
 * Checks that preferences give defaults for what is missing, save on each change and survive files
 * that are damaged, unreadable or impossible to write. The constructor reads the file, so each
 * test prepares the file and any fault first and captures stderr around the construction to see
 * what was logged. What was saved is checked by parsing the file directly or by opening it with a
 * second object, since the first would answer from memory.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/atomic_file.h"
#include "support/temp_dir.h"
#include "support/test_file_calls.h"

namespace {

using testing_support::TempDir;

// Throws when the file is missing or is not JSON, which fails the calling test.
nlohmann::json fileAsJson(const std::filesystem::path& file) {
  return nlohmann::json::parse(eng::readWholeFile(file).value());
}

// A value of the other type counts as missing and is not converted: with Language stored as 14,
// getString gives "none".
TEST(Preferences, ReadsGiveDefaultsForMissingKeysAndForTheOtherType) {
  eng::Preferences prefs;
  EXPECT_EQ(prefs.getInt("Language"), 0);
  EXPECT_EQ(prefs.getInt("Language", 10), 10);
  EXPECT_EQ(prefs.getString("Name", "Player"), "Player");
  prefs.setInt("Language", 14);
  prefs.setString("Name", "Ann");
  EXPECT_EQ(prefs.getInt("Language", 10), 14);
  EXPECT_EQ(prefs.getString("Name", "Player"), "Ann");
  EXPECT_EQ(prefs.getString("Language", "none"), "none");
  EXPECT_EQ(prefs.getInt("Name", 7), 7);
  EXPECT_TRUE(prefs.hasKey("Name"));
  prefs.setString("Language", "fr");  // a key takes the type of its last write
  EXPECT_EQ(prefs.getInt("Language", 10), 10);
  EXPECT_EQ(prefs.getString("Language"), "fr");
}

// There is no save call to make: the file is read back right after the changes and must already
// hold them.
TEST(Preferences, EveryChangeIsInTheFileAtOnce) {
  TempDir folder;
  auto file = folder / "data/prefs.json";
  eng::Preferences prefs(file);
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the first change";
  prefs.setInt("SoundOn", 1);
  // The smallest int. It is written as a subtraction because 2147483648 does not fit an int, so
  // negating it would not give an int constant.
  prefs.setInt("Negative", -2147483647 - 1);
  prefs.setString("Player1", "Zoë \"Z\" \n");
  EXPECT_EQ(fileAsJson(file),
            (nlohmann::json{{"SoundOn", 1}, {"Negative", -2147483647 - 1}, {"Player1", "Zoë \"Z\" \n"}}));
  prefs.deleteKey("SoundOn");
  EXPECT_FALSE(fileAsJson(file).contains("SoundOn"));

  eng::Preferences reopened(file);
  EXPECT_EQ(reopened.getInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(reopened.getString("Player1"), "Zoë \"Z\" \n");
  EXPECT_FALSE(reopened.hasKey("SoundOn"));

  reopened.deleteAll();
  // The file stays, holding an empty object; it is not removed.
  EXPECT_EQ(fileAsJson(file), nlohmann::json::object());
  EXPECT_FALSE(eng::Preferences(file).hasKey("Player1"));
}

// One bad value is enough to refuse the whole file. Its bytes must be found unchanged under the
// .damaged name, and the next change starts a new file under the old one.
TEST(Preferences, DamagedFileIsSetAsideAndReadsFallBackToDefaults) {
  const std::vector<std::string> damagedContents = {
      "",                   // empty
      "{\"Language\": 14",  // cut off
      "not json at all",
      "[1, 2, 3]",  // not an object
      "\"Language\"",
      "{\"Language\": 14.5}",  // not an integer
      "{\"Language\": [14]}",
      "{\"Language\": null}",
      "{\"Language\": true}",
      "{\"Language\": 3000000000}",  // beyond int
      "{\"Language\": -3000000000}",
      "{\"Name\": \"\xff\xfe\"}",  // not UTF-8
  };
  for (const std::string& content : damagedContents) {
    SCOPED_TRACE(content);
    TempDir folder;
    auto file = folder / "prefs.json";
    std::ofstream(file, std::ios::binary) << content;

    testing::internal::CaptureStderr();
    eng::Preferences prefs(file);
    std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_EQ(prefs.getInt("Language", 10), 10);
    EXPECT_FALSE(prefs.hasKey("Language"));
    EXPECT_EQ(eng::readWholeFile(folder / "prefs.json.damaged"), content);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(logged.find("prefs.json.damaged"), std::string::npos) << logged;

    prefs.setInt("Language", 15);
    // Read through a second object, so the value must come from the disk and not from the memory
    // of the first.
    EXPECT_EQ(eng::Preferences(file).getInt("Language"), 15) << "a fresh file replaces the damaged one";
  }
}

// A preference file that is a link to an endless device or a pipe is not read (it would
// exhaust memory or wait for ever), but set aside like any damaged file.
TEST(Preferences, AFileThatIsNotARegularFileIsSetAsideUnread) {
  for (const char* kind : {"endless device", "pipe"}) {
    SCOPED_TRACE(kind);
    TempDir folder;
    auto file = folder / "prefs.json";
    if (std::string(kind) == "pipe")
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("/dev/zero", file);
    testing::internal::CaptureStderr();
    eng::Preferences prefs(file);
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.getInt("Language", 10), 10);
    EXPECT_NE(logged.find("not a regular file"), std::string::npos) << logged;
    EXPECT_NE(logged.find("prefs.json.damaged"), std::string::npos) << logged;
    // Looks at the name itself without following a link, so it proves that the link or pipe was
    // moved and not merely that its target cannot be reached.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
  }
}

// A file that fails to read may still be sound, so it is neither set aside nor overwritten. The
// changes of this run are held in memory, and each further change tries the file again.
TEST(Preferences, ARefusedFileIsLeftAsItIsAndThisRunsChangesAreLaidOverItOnceItReads) {
  TempDir folder;
  auto file = folder / "prefs.json";
  std::ofstream(file) << R"({"Language": 14, "Player1Name": "Ann", "SoundOn": 1})";
  testing_support::TestFileCalls calls;
  // Set before the object is made, because the first read happens in the constructor.
  calls.failWith(testing_support::FileCall::Read, "prefs.json", EIO);
  testing::internal::CaptureStderr();
  eng::Preferences prefs(file);
  int refusedSaves = 0;
  prefs.setOnSaveRefused([&] { ++refusedSaves; });
  EXPECT_EQ(prefs.getInt("Language", 10), 10);
  EXPECT_TRUE(prefs.fileRefused());
  prefs.setInt("MusicOn", 0);
  prefs.deleteKey("MusicOn");
  prefs.setInt("Language", 15);
  prefs.setString("Player2Name", "Bo");
  std::string logged = testing::internal::GetCapturedStderr();
  // All four changes above tried to save and were refused, the deletion included.
  EXPECT_EQ(refusedSaves, 4);
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged"));
  EXPECT_NE(logged.find("still cannot be read (Input/output error)"), std::string::npos) << logged;
  calls.clearFaults();
  EXPECT_EQ(fileAsJson(file), (nlohmann::json{{"Language", 14}, {"Player1Name", "Ann"}, {"SoundOn", 1}}));

  testing::internal::CaptureStderr();
  // This change finds the file readable again. Language becomes 15 from memory, Player1Name and
  // SoundOn come from the file, and Player2Name and ControlOn are added. MusicOn was set and
  // deleted meanwhile, so it must not appear.
  prefs.setInt("ControlOn", 1);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(prefs.fileRefused());
  EXPECT_EQ(prefs.getString("Player1Name"), "Ann");
  EXPECT_EQ(fileAsJson(file),
            (nlohmann::json{
                {"Language", 15}, {"Player1Name", "Ann"}, {"Player2Name", "Bo"}, {"SoundOn", 1}, {"ControlOn", 1}}));
}

TEST(Preferences, FileThatCannotBeWrittenKeepsValuesInMemory) {
  TempDir folder;
  // A plain file stands where the folder would have to be, so the save fails while the value stays
  // readable for this run.
  std::ofstream(folder / "blocker") << "a file where the data folder should be";
  testing::internal::CaptureStderr();
  eng::Preferences prefs(folder / "blocker/prefs.json");
  prefs.setInt("Level", 3);
  std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_EQ(prefs.getInt("Level"), 3);
  EXPECT_NE(logged.find("cannot save"), std::string::npos) << logged;
}

TEST(Preferences, BrokenUtf8TextIsStoredWithReplacementCharacters) {
  TempDir folder;
  auto file = folder / "prefs.json";
  eng::Preferences prefs(file);
  // The literal is split because "\xffB" would be read as one longer hex escape.
  prefs.setString("Player1",
                  "A\xff"
                  "B");
  // A later change must still save, so one broken text does not block the file.
  prefs.setInt("After", 1);
  EXPECT_EQ(prefs.getString("Player1"),
            "A\xff"
            "B")
      << "memory keeps what was set";
  eng::Preferences reopened(file);
  // The bytes EF BF BD are U+FFFD, the replacement character, which takes the place of the single
  // broken byte.
  EXPECT_EQ(reopened.getString("Player1"),
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(reopened.getInt("After"), 1);
}

TEST(Preferences, EmptyPathKeepsValuesInMemoryOnly) {
  TempDir folder;
  auto before = std::filesystem::current_path();
  // The working folder is moved into the empty one, so a file written under a relative or empty
  // name would show up there.
  std::filesystem::current_path(folder.path());
  {
    eng::Preferences prefs;
    prefs.setInt("a", 1);
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_TRUE(prefs.file().empty());
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // Put back while the temporary folder still exists, so that later tests do not run in a folder
  // that is gone.
  std::filesystem::current_path(before);
}

}  // namespace

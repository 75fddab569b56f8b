/*
 * The tests look up texts by a name without an extension below an assets folder. In the first test
 * files are added in rising order of preference while the earlier ones stay, so each new file must
 * take over from the last. A name that leads to no regular file inside the folder gives an empty
 * optional, which is not the same as an empty text.
 */
#include "platform/storage/text_resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

void writePlain(const std::filesystem::path& file, const std::string& text) {
  // Parents are created first because an output stream does not make folders.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(TextResources, ReadsTheWholeTextPreferringTxtThenJsonThenCsv) {
  TempDir assets;
  writePlain(assets / "BrindleTranslate.csv", "key;en;de\nstart;Start;Start\n");
  EXPECT_EQ(eng::loadTextResource(assets.path(), "BrindleTranslate"), "key;en;de\nstart;Start;Start\n");
  writePlain(assets / "BrindleTranslate.json", "{}");
  EXPECT_EQ(eng::loadTextResource(assets.path(), "BrindleTranslate"), "{}");
  writePlain(assets / "BrindleTranslate.txt", "");
  EXPECT_EQ(eng::loadTextResource(assets.path(), "BrindleTranslate"), "") << "an empty text is still a text";
  writePlain(assets / "texts/Story.txt", "Once");
  EXPECT_EQ(eng::loadTextResource(assets.path(), "texts/Story"), "Once");
}

TEST(TextResources, MissingOrEscapingNamesGiveNothing) {
  TempDir root;
  writePlain(root / "assets/inside.txt", "in");
  // This file really exists beside the assets folder, so "../secret" must be refused for leaving
  // the folder, not for lack of a file.
  writePlain(root / "secret.txt", "out");
  // A folder with the right name and ending is still not a text, so the name "folder" must give
  // nothing.
  std::filesystem::create_directories(root / "assets/folder.txt");
  auto assets = root / "assets";
  for (const char* name : {"missing", "", "../secret", "sub/../../secret", "folder"})
    EXPECT_EQ(eng::loadTextResource(assets, name), std::nullopt) << name;
  // Joining a path with an absolute one discards the left side, so such a name would otherwise
  // lead straight out of the folder.
  EXPECT_EQ(eng::loadTextResource(assets, (root / "secret").string()), std::nullopt) << "absolute";
}

}  // namespace

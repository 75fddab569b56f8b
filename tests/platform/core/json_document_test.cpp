// Parsed level files are kept only when a program asks for it (the solver); otherwise each
// read sees the file as it is now.
#include "platform/core/json_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace {

TEST(JsonDocument, KeptDocumentsAreReadOnceAndForgottenWhenKeepingStops) {
  testing_support::TempDir dir;
  const auto file = dir / "scene.json";
  auto write = [&](const char* text) { std::ofstream(file) << text; };
  auto value = [&] {
    auto document = eng::readJsonDocument(file);
    EXPECT_TRUE(document) << document.message();
    return document ? (*document)->at("v").get<int>() : -1;
  };
  write(R"({"v": 1})");
  EXPECT_EQ(value(), 1);
  write(R"({"v": 2})");
  EXPECT_EQ(value(), 2) << "not kept: read afresh";

  eng::keepJsonDocuments();
  EXPECT_EQ(value(), 2);
  write(R"({"v": 3})");
  EXPECT_EQ(value(), 2) << "kept: parsed once";
  eng::keepJsonDocuments(false);
  EXPECT_EQ(value(), 3);

  write("{ broken");
  const auto broken = eng::readJsonDocument(file);
  EXPECT_FALSE(broken);
  EXPECT_NE(broken.message().find(file.string() + ": not valid JSON"), std::string::npos) << broken.message();
  const auto missing = eng::readJsonDocument(dir / "missing.json");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.message(), (dir / "missing.json").string() + ": cannot be read: No such file or directory");
}

}  // namespace

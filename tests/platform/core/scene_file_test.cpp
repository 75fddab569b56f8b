#include <gtest/gtest.h>

#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "test_components.h"

using core_test::Probe;

namespace {

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override { core_test::journal.clear(); }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
};

TEST_F(SceneFiles, BrokenFilesAreRefusedWithFileObjectAndFieldAndTheOldSceneStays) {
  ASSERT_EQ(driver.loadScene("Ordered"), "");
  struct Case {
    const char* scene;
    std::vector<std::string> mustMention;
  };
  const Case cases[] = {
      {"Broken_UnknownKind", {"Broken_UnknownKind.json", "object \"Level/Player\"", "NoSuchKind", "unknown component kind"}},
      {"Broken_WrongType", {"Broken_WrongType.json", "object \"Player\"", "field \"speed\"", "expected a number"}},
      {"Broken_Dangling", {"Broken_Dangling.json", "object \"Player\"", "field \"partner\"", "Level/Nowhere"}},
      {"Broken_Json", {"Broken_Json.json", "not valid JSON"}},
  };
  for (const Case& c : cases) {
    std::string error = driver.loadScene(c.scene);
    for (const auto& part : c.mustMention) EXPECT_NE(error.find(part), std::string::npos) << c.scene << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_EQ(engine.activeSceneName(), "Ordered");
    EXPECT_EQ(engine.findObjectsOfType<Probe>().size(), 3u);
  }
}

TEST_F(SceneFiles, PrefabInstancesTakeTheirOverridesAndReferToSceneObjects) {
  ASSERT_EQ(driver.loadScene("WithPrefab"), "");
  auto* first = engine.find("Spinner1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tag, "Enemy");
  EXPECT_EQ(first->layer, 8);
  EXPECT_EQ(first->transform().position(), (eng::Vec3{2, 3, 0}));
  auto* p = first->GetComponent<Probe>();
  EXPECT_EQ(p->speed, 7);
  EXPECT_EQ(p->label, "s1");
  // The prefab's own reference points into this copy, whose blade the override switched off.
  ASSERT_TRUE(p->partner.getEvenIfDestroyed());
  EXPECT_EQ(p->partner.get(), first->transform().find("Blade"));
  EXPECT_FALSE(first->transform().find("Blade")->activeSelf());

  auto* second = engine.find("Spinner");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<Probe>()->speed, 1.5f);
  EXPECT_EQ(second->GetComponent<Probe>()->partner.get(), engine.find("Target"));
  EXPECT_TRUE(second->transform().find("Blade")->activeSelf());
}

TEST_F(SceneFiles, TheDumpListsObjectsWithWorldTransformsAndFields) {
  ASSERT_EQ(driver.loadScene("WithPrefab"), "");
  eng::Json dump = eng::dumpWorld(engine);
  EXPECT_EQ(dump["scene"], "WithPrefab");
  ASSERT_EQ(dump["objects"].size(), 3u);
  const eng::Json& spinner = dump["objects"][1];
  EXPECT_EQ(spinner["name"], "Spinner1");
  EXPECT_EQ(spinner["position"][0], 2.0);
  EXPECT_EQ(spinner["components"][0]["kind"], "Probe");
  EXPECT_EQ(spinner["components"][0]["speed"], 7.0);
  EXPECT_EQ(spinner["components"][0]["partner"], "Spinner1/Blade");
  EXPECT_EQ(spinner["children"][0]["scale"][0], 2.0);
}

TEST_F(SceneFiles, UnknownKeysAndBadLayersAreRefused) {
  eng::PreparedScene out;
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects":[{"name":"X","colour":1}]})", "unknown key \"colour\""},
      {R"({"objects":[{"name":"X","layer":"NoLayer"}]})", "unknown layer"},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","nope":1}]}]})", "field \"nope\": unknown field"},
      {R"({"objects":[{"prefab":"Missing"}]})", "Missing.json"},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","partner":5}]}]})", "expected an object path"},
  };
  for (auto [text, expected] : cases) {
    std::string error = eng::loadSceneJson(eng::Json::parse(text), "t.json", engine.prefabs(), engine.layers(), out);
    EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    EXPECT_TRUE(out.owned.empty());
  }
}

}  // namespace

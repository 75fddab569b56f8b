/*
 * Checks how scene files become game objects, and what is reported when they can't. Some tests
 * load named scenes through the driver and look at the running engine; others hand JSON text or
 * temporary files to the loaders and look at the prepared scene, which is separate from the active
 * one. Most expectations concern the error message, which has to lead a reader to the file, object
 * and field. Keeping of JSON documents is a switch outside the fixture, so tests that turn it on
 * must also turn it off.
 */
#include "platform/core/scene_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/headless_driver.h"
#include "platform/core/json_document.h"
#include "support/succeeded.h"
#include "support/temp_dir.h"
#include "test_components.h"

using core_test::Probe;

namespace {

// Each test gets a new driver and engine, but the journal is one variable shared by the whole test
// program and has to be cleared. driver must stay declared above engine, because members are
// initialised in that order and the reference is taken from the driver.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override { core_test::journal.clear(); }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
};

TEST_F(SceneFiles, BrokenFilesAreRefusedWithFileObjectAndFieldAndTheOldSceneStays) {
  // A good scene has to be active first; without it the checks below could not tell whether a
  // refused load leaves the old scene alone.
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Ordered")));
  struct Case {
    const char* scene;
    std::vector<std::string> mustMention;
  };
  const Case cases[] = {
      {"Broken_UnknownKind",
       {"Broken_UnknownKind.json", "object \"Level/Player\"", "NoSuchKind", "unknown component kind"}},
      {"Broken_WrongType", {"Broken_WrongType.json", "object \"Player\"", "field \"speed\"", "expected a number"}},
      {"Broken_Dangling", {"Broken_Dangling.json", "object \"Player\"", "field \"partner\"", "Level/Nowhere"}},
      {"Broken_Json", {"Broken_Json.json", "not valid JSON"}},
  };
  for (const Case& c : cases) {
    const eng::Result<void> loaded = driver.loadScene(c.scene);
    EXPECT_FALSE(loaded) << c.scene;
    const std::string& error = loaded.message();
    for (const auto& part : c.mustMention) EXPECT_NE(error.find(part), std::string::npos) << c.scene << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_EQ(engine.activeSceneName(), "Ordered");
    // Three is the count of Probes in the Ordered scene. Fewer would mean that the refused load
    // had torn down the old objects, more that it had left some of its own behind.
    EXPECT_EQ(engine.findObjectsOfType<Probe>().size(), 3u);
  }
}

TEST_F(SceneFiles, PrefabInstancesTakeTheirOverridesAndReferToSceneObjects) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("WithPrefab")));
  auto* first = engine.find("Spinner1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tag, "Enemy");
  EXPECT_EQ(first->layer, 8);
  EXPECT_EQ(first->transform().position(), (eng::Vec3{2, 3, 0}));
  auto* p = first->getComponent<Probe>();
  EXPECT_EQ(p->speed, 7);
  EXPECT_EQ(p->label, "s1");
  // The prefab's own reference points into this copy, whose blade the override switched off.
  ASSERT_TRUE(p->partner.getEvenIfDestroyed());
  // Two copies of the prefab are in the scene, each with its own Blade, so the reference is
  // compared with the one under this very instance.
  EXPECT_EQ(p->partner.get(), first->transform().find("Blade"));
  EXPECT_FALSE(first->transform().find("Blade")->activeSelf());

  auto* second = engine.find("Spinner");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getComponent<Probe>()->speed, 1.5f);
  // Here partner leads out of the instance to another object of the scene, unlike in the first
  // instance, where it stays inside.
  EXPECT_EQ(second->getComponent<Probe>()->partner.get(), engine.find("Target"));
  EXPECT_TRUE(second->transform().find("Blade")->activeSelf());
}

TEST_F(SceneFiles, TheDumpListsObjectsWithWorldTransformsAndFields) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("WithPrefab")));
  eng::Json dump = eng::dumpWorld(engine);
  EXPECT_EQ(dump["scene"], "WithPrefab");
  // The count covers root objects only: Blade is found under the children of its Spinner, not as
  // an entry of its own.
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
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects":[{"name":"X","colour":1}]})", "unknown key \"colour\""},
      {R"({"objects":[{"name":"X","layer":"NoLayer"}]})", "unknown layer"},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","nope":1}]}]})", "field \"nope\": unknown field"},
      {R"({"objects":[{"prefab":"Missing"}]})", "Missing.json"},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","partner":5}]}]})", "expected an object path"},
  };
  // The expected text may stand anywhere in the message, so these cases do not fix the words
  // around it.
  for (auto [text, expected] : cases) {
    const eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(eng::Json::parse(text), "t.json", engine.prefabs(), engine.layers());
    const std::string& error = loaded.message();
    EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    EXPECT_FALSE(loaded) << "a refused file hands out nothing";
  }
}

// Every number is checked as it is read: a value that does not fit its field refuses the
// file with the file, the object, the component and the field, instead of crashing the
// physics later or wrapping to another value.
TEST_F(SceneFiles, NumbersThatDoNotFitTheirFieldAreRefusedByName) {
  struct Case {
    const char* text;
    std::vector<std::string> mustMention;
  };
  // The values are chosen to look harmless if narrowed without a check. As a 32-bit int,
  // 18446744073709551615 (2^64 - 1) would become -1 and -2147483649 would become 2147483647, while
  // layer 4294967301 (2^32 + 5) would become the valid layer 5. 1e39 and -1e300 fit a double but
  // exceed a float, whose limit is about 3.4e38.
  const Case cases[] = {
      {R"({"objects":[{"name":"X","position":[1e39,-4]}]})", {"object \"X\"", "field \"position\"", "1e+39"}},
      {R"({"objects":[{"name":"X","rotation":1e39}]})", {"object \"X\"", "field \"rotation\"", "out of range"}},
      {R"({"objects":[{"name":"X","scale":[1,-1e39,1]}]})", {"field \"scale\"", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","speed":-1e300}]}]})",
       {"component Probe", "field \"speed\"", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","tint":[1,1,1e40]}]}]})",
       {"component Probe", "field \"tint\"", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","count":99999999999}]}]})",
       {"component Probe", "field \"count\"", "99999999999", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","count":18446744073709551615}]}]})",
       {"field \"count\"", "18446744073709551615", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Probe","count":-2147483649}]}]})",
       {"field \"count\"", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Rigidbody2D","bodyType":7}]}]})",
       {"component Rigidbody2D", "field \"bodyType\"", "7", "Dynamic, Kinematic, Static"}},
      {R"({"objects":[{"name":"X","components":[{"kind":"Rigidbody2D","bodyType":-1}]}]})",
       {"field \"bodyType\"", "Dynamic, Kinematic, Static"}},
      {R"({"objects":[{"name":"X","layer":4294967301}]})", {"field \"layer\"", "0 to 31"}},
  };
  for (const Case& c : cases) {
    const eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(eng::Json::parse(c.text), "t.json", engine.prefabs(), engine.layers());
    const std::string& error = loaded.message();
    // rfind with position 0 can match only at the start, so this requires the message to begin
    // with the file name.
    EXPECT_EQ(error.rfind("t.json: ", 0), 0u) << c.text << " -> " << error;
    for (const auto& part : c.mustMention) EXPECT_NE(error.find(part), std::string::npos) << c.text << " -> " << error;
    EXPECT_FALSE(loaded) << "a refused file hands out nothing";
  }
  // The edges of each range still load.
  eng::PreparedScene out;
  // 3.4e38 lies just under the largest float, the counts are the lowest and highest 32-bit int,
  // and bodyType 2 is the last of the three kinds, counted from 0.
  const char* edges = R"({"objects":[{"name":"X","rotation":3.4e38,"components":[
      {"kind":"Probe","count":-2147483648,"speed":-3.4e38},{"kind":"Rigidbody2D","bodyType":2}]},
      {"name":"Y","components":[{"kind":"Probe","count":2147483647}]}]})";
  {
    eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(eng::Json::parse(edges), "t.json", engine.prefabs(), engine.layers());
    ASSERT_TRUE(testing_support::succeeded(loaded));
    // The result is destroyed at the end of this block, so the objects read below have to live on
    // through out alone.
    out = std::move(loaded).value();
  }
  ASSERT_EQ(out.roots.size(), 2u);
  // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would be an
  // expression of a wider type.
  EXPECT_EQ(out.roots[0]->getComponent<Probe>()->count, -2147483647 - 1);
  EXPECT_EQ(out.roots[1]->getComponent<Probe>()->count, 2147483647);
}

TEST_F(SceneFiles, AnObjectKeyOfTheWrongTypeIsNamedInTheMessage) {
  // The last case puts the wrong type on a prefab instance, so its name override is checked as
  // well as the name of a plain object.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects":[{"name":5}]})", "field \"name\""},
      {R"({"objects":[{"name":"X","tag":5}]})", "field \"tag\""},
      {R"({"objects":[{"name":"X","active":"yes"}]})", "field \"active\""},
      {R"({"objects":[{"name":"X","position":"here"}]})", "field \"position\""},
      {R"({"objects":[{"name":"X","rotation":[1]}]})", "field \"rotation\""},
      {R"({"objects":[{"name":"X","scale":true}]})", "field \"scale\""},
      {R"({"objects":[{"prefab":"Spinner","name":["a"]}]})", "field \"name\""},
  };
  for (auto [text, expected] : cases) {
    const eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(eng::Json::parse(text), "t.json", engine.prefabs(), engine.layers());
    const std::string& error = loaded.message();
    EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    EXPECT_FALSE(loaded) << "a refused file hands out nothing";
  }
}

// A file is built while it is read, yet it gets the verdict of a check of the whole file:
// invalid JSON anywhere before the file's shape, the shape before an unknown key (the first in
// key order, wherever it stands), that before the first root that cannot be built, and that
// before the references, which may point forward. Of a key given twice the last counts. A
// program that keeps documents builds from the kept one, to the same verdict.
TEST_F(SceneFiles, AFileReadWhileItIsBuiltGetsTheVerdictOfTheWholeFile) {
  // The destructor switches keeping off even when an ASSERT returns from the test early. Otherwise
  // later tests in the same process would run with documents still kept.
  struct KeepingEndsWithTheTest {
    ~KeepingEndsWithTheTest() { eng::keepJsonDocuments(false); }
  } keeping;
  testing_support::TempDir dir;
  const char* shape = ": a scene file holds { \"objects\": [ ... ] }";
  struct Case {
    const char* text;
    const char* errorAfterFile;  // empty when the file loads
    std::vector<std::string> roots;
    // The default lets a case leave this out; an empty path means that no partner is checked.
    std::string partnerOfFirst = {};
  };
  // In the first case aa is reported although zz stands before it and the bad colour of A earlier
  // still. In the sixth the first objects array could not be built, but the second replaces it, so
  // the file loads with B and C. In the seventh the missing partner of A comes first in the file,
  // yet B's unknown key is reported, because references are resolved last.
  const Case cases[] = {
      {R"({"objects":[{"name":"A","colour":1}],"zz":1,"aa":2})", ": unknown key \"aa\"", {}},
      {R"({"objects":[{"name":"A","colour":1}],"zz":1,"objects":5})", shape, {}},
      {R"({"objects":[{"name":"A"}],"objects":{"name":"B"}})", shape, {}},
      {R"([{"name":"A"}])", shape, {}},
      {R"({"comment":"no objects"})", shape, {}},
      {R"({"objects":[{"name":"A","colour":1}],"objects":[{"name":"B"},{"name":"C"}]})", "", {"B", "C"}},
      {R"({"comment":["any", {"thing":1}],"objects":[{"name":"A","components":[{"kind":"Probe","partner":"Nowhere"}]},
          {"name":"B","colour":2},{"name":"C","colour":3}]})",
       ": object \"B\": unknown key \"colour\"",
       {}},
      {R"({"objects":[{"name":"A","components":[{"kind":"Probe","partner":"Nowhere"}]},{"name":"B"}]})",
       ": object \"A\": component Probe: field \"partner\": no object at the path \"Nowhere\"",
       {}},
      {R"({"objects":[{"name":"A","components":[{"kind":"Probe","partner":"B/C"}]},
          {"name":"B","children":[{"name":"C"}]}],"comment":"forward"})",
       "",
       {"A", "B"},
       "B/C"},
  };
  // Invalid JSON after a root that cannot be built is still what the file is refused for; a
  // number past a double's range is invalid JSON too, never a throw.
  const char* invalid[] = {R"({"objects":[{"name":"A","colour":1},{"name":"B"]})", R"({"objects":[{"name":"A"}]} x)",
                           R"({"zz":1,"objects":[{"name":"A"}],"objects":})",
                           R"({"objects":[{"name":"A","position":[1e999,0]}]})"};
  // The number runs on through both passes, 13 files in each: t0 to t12, then t13 to t25. No path
  // is used twice, so a kept document can't answer for another case.
  int files = 0;
  // The first pass reads each file with keeping off, the second with it on; the expectations are
  // the same for both.
  for (const bool kept : {false, true}) {
    eng::keepJsonDocuments(kept);
    for (const Case& c : cases) {
      const std::string file = (dir / ("t" + std::to_string(files++) + ".json")).string();
      const std::string expected = *c.errorAfterFile ? file + c.errorAfterFile : "";
      // The temporary stream closes at the end of this statement, so the text is written out
      // before the loader opens the file.
      std::ofstream(file) << c.text;
      const eng::Result<eng::PreparedScene> streamed = eng::loadSceneFile(file, engine.prefabs(), engine.layers());
      EXPECT_EQ(streamed.message(), expected) << c.text;
      EXPECT_EQ(streamed.ok(), expected.empty()) << c.text;
      // Stays empty when the load is refused, which matches the empty roots of the failing cases.
      std::vector<std::string> names;
      if (streamed)
        for (const eng::GameObject* root : streamed->roots) names.push_back(root->name);
      EXPECT_EQ(names, c.roots) << c.text;
      if (!c.partnerOfFirst.empty()) {
        const Probe* probe = !streamed || streamed->roots.empty() ? nullptr : streamed->roots[0]->getComponent<Probe>();
        // ASSERT rather than EXPECT, since the next line dereferences the partner. The guard above
        // yields null for a refused load or one without roots, so this fails instead of crashing.
        ASSERT_TRUE(probe && probe->partner.getEvenIfDestroyed()) << c.text;
        EXPECT_EQ(eng::objectPath(*probe->partner.getEvenIfDestroyed()), c.partnerOfFirst);
      }
    }
    for (const char* text : invalid) {
      const std::string file = (dir / ("t" + std::to_string(files++) + ".json")).string();
      std::ofstream(file) << text;
      // Reading the whole file as JSON gives the reference answer. The loader must give the same
      // message, so the parser's own wording is not written out here.
      const auto wholeFile = eng::readJsonDocument(file);
      ASSERT_FALSE(wholeFile) << text;
      ASSERT_EQ(wholeFile.message().rfind(file + ": not valid JSON: ", 0), 0u) << wholeFile.message();
      const eng::Result<eng::PreparedScene> streamed = eng::loadSceneFile(file, engine.prefabs(), engine.layers());
      EXPECT_FALSE(streamed) << text;
      EXPECT_EQ(streamed.message(), wholeFile.message());
    }
  }
}

// The solver keeps documents: a scene edited after its first load keeps its first content
// until keeping stops.
TEST_F(SceneFiles, AKeptSceneIsBuiltFromTheDocumentFirstRead) {
  struct KeepingEndsWithTheTest {
    ~KeepingEndsWithTheTest() { eng::keepJsonDocuments(false); }
  } keeping;
  testing_support::TempDir dir;
  const std::string file = (dir / "kept.json").string();
  // Returns the name of the first root or, when the load is refused, the error message, so that a
  // failed load shows its reason in the comparison. The text is returned by value because the
  // loaded scene ends with the call.
  auto firstRoot = [&] {
    const eng::Result<eng::PreparedScene> loaded = eng::loadSceneFile(file, engine.prefabs(), engine.layers());
    return loaded ? loaded->roots.at(0)->name : loaded.message();
  };
  eng::keepJsonDocuments();
  std::ofstream(file) << R"({"objects":[{"name":"First"}]})";
  EXPECT_EQ(firstRoot(), "First");
  std::ofstream(file) << R"({"objects":[{"name":"Second"}]})";
  // The file now says Second, but the load must still be answered from the document kept at the
  // first call.
  EXPECT_EQ(firstRoot(), "First");
  eng::keepJsonDocuments(false);
  EXPECT_EQ(firstRoot(), "Second");
}

// A chain of `depth` objects, each the only child of the one before.
eng::Json chain(int depth, eng::Json inner = {{"name", "Link"}, {"position", {1, 0}}}) {
  // Builds from the inside out: inner is the deepest object, and each round wraps it in one more
  // parent. The loop starts at 1 because inner is itself a level, so depth 3 takes two rounds.
  // std::move passes the growing document on instead of asking for a copy in every round.
  for (int i = 1; i < depth; ++i)
    inner = eng::Json{{"name", "Link"}, {"position", {1, 0}}, {"children", {std::move(inner)}}};
  return eng::Json{{"objects", {std::move(inner)}}};
}

TEST_F(SceneFiles, NestingIsRefusedPastSixtyFourLevelsWithoutExhaustingTheStack) {
  // 65 is the first depth past the limit; 10000 shows that far deeper input gets the same refusal.
  for (const int depth : {65, 10000}) {
    const eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(chain(depth), "t.json", engine.prefabs(), engine.layers());
    const std::string& error = loaded.message();
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << depth << " -> " << error;
    EXPECT_FALSE(loaded) << "a refused file hands out nothing";
  }
  eng::PreparedScene out;
  {
    eng::Result<eng::PreparedScene> loaded = eng::loadSceneJson(chain(64), "t.json", engine.prefabs(), engine.layers());
    ASSERT_TRUE(testing_support::succeeded(loaded));
    out = std::move(loaded).value();
  }
  const eng::GameObject* deepest = out.roots[0];
  int levels = 1;
  // Every object has at most one child here, so following child 0 visits the whole chain. levels
  // starts at 1 to count the root.
  while (deepest->transform().childCount() > 0) {
    deepest = deepest->transform().child(0);
    ++levels;
  }
  EXPECT_EQ(levels, 64);
  // Each link sits 1 to the right of its parent, so the world positions add up to 64 at the last
  // one.
  EXPECT_EQ(deepest->transform().position(), (eng::Vec3{64, 0, 0}));
  // A prefab's own children count from where its instance sits.
  const eng::Json spinner = {{"prefab", "Spinner"}};
  // The Spinner prefab has a child, Blade. As the 63rd level the instance puts Blade on level 64,
  // which is still allowed.
  EXPECT_TRUE(
      testing_support::succeeded(eng::loadSceneJson(chain(63, spinner), "t.json", engine.prefabs(), engine.layers())));
  // One level further down the instance itself fits as level 64, but its Blade would be level 65.
  // The refusal shows that the limit also counts objects which come from the prefab and not from
  // the scene's own text.
  const eng::Result<eng::PreparedScene> loaded =
      eng::loadSceneJson(chain(64, spinner), "t.json", engine.prefabs(), engine.layers());
  const std::string& error = loaded.message();
  EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

}  // namespace

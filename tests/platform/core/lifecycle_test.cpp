#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace {

std::vector<std::string>* journal = nullptr;

class Recorder : public eng::Component {
 public:
  std::string label = "r";
  void Awake() override { journal->push_back(label + ".Awake"); }
  void OnEnable() override { journal->push_back(label + ".OnEnable"); }
  void Start() override { journal->push_back(label + ".Start"); }
  void Update() override { journal->push_back(label + ".Update"); }
  void OnDisable() override { journal->push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> lines;
  eng::EngineConfig quiet() {
    eng::EngineConfig c;
    c.logToStderr = false;
    return c;
  }
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideActivationStartBeforeFirstUpdate) {
  eng::Engine engine(quiet());
  auto* o = engine.createObject("a");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  EXPECT_TRUE(lines.empty());
  o->SetActive(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(lines, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
  EXPECT_TRUE(r->hasStarted());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndHidesAtOnce) {
  eng::Engine engine(quiet());
  auto* o = engine.createObject("a");
  o->tag = "Enemy";
  o->AddComponent<Recorder>();
  engine.runFrame(1.0 / 60);
  eng::Ref<eng::GameObject> ref(o);
  engine.destroy(o);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.findWithTag("Enemy"), nullptr);
  EXPECT_EQ(lines.back(), "r.Update");
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(lines.back(), "r.OnDestroy");
  EXPECT_TRUE(engine.rootObjects().empty());
}

}  // namespace

// The frame calls Update and FixedUpdate only on components whose class has them, in scene
// order, and a component added later joins the calls from the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/core/kind_registry.h"
#include "test_components.h"

namespace {

std::vector<std::string> calls;

struct FrameQuietPart : eng::Component {};

struct FrameTicker : eng::Component {
  std::string label;
  void Update() override { calls.push_back(label + ".Update"); }
  void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
};

// Has no Update of its own, but its base's must still run.
struct FrameTickerChild : FrameTicker {};

struct FrameUnregistered : eng::Component {
  void Update() override { calls.push_back("unregistered.Update"); }
};

}  // namespace

ENG_KIND(FrameQuietPart) {}
ENG_KIND(FrameTicker) {}
ENG_KIND(FrameTickerChild) {}

namespace {

TEST(FrameCalls, KindsKnowWhetherTheirClassHasTheFrameCalls) {
  const auto& registry = eng::KindRegistry::instance();
  struct Case {
    const char* kind;
    bool updates;
  } cases[] = {{"FrameQuietPart", false}, {"FrameTicker", true}, {"FrameTickerChild", true}};
  for (const Case& c : cases) {
    const eng::KindInfo* info = registry.find(c.kind);
    ASSERT_NE(info, nullptr) << c.kind;
    EXPECT_EQ(info->updates, c.updates) << c.kind;
    EXPECT_EQ(info->fixedUpdates, c.updates) << c.kind;
  }
}

TEST(FrameCalls, OnlyComponentsWithFrameCallsAreCalledInSceneOrderAndLateAddsJoinNextFrame) {
  calls.clear();
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
  auto* first = engine.createObject("first");
  first->addComponent<FrameQuietPart>();
  first->addComponent<FrameTicker>()->label = "a";
  auto* second = engine.createObject("second");
  second->addComponent<FrameTickerChild>()->label = "b";
  second->addComponent<FrameQuietPart>();
  second->addComponent<FrameUnregistered>();
  driver.step();
  std::vector<std::string> updates;
  for (const auto& c : calls)
    if (c.ends_with(".Update")) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "b.Update", "unregistered.Update"}));

  // Fixed steps: run enough frames for at least one.
  calls.clear();
  while (engine.time().fixedTime < 0.05) driver.step();
  ASSERT_GE(calls.size(), 2u);
  auto fixedA = std::find(calls.begin(), calls.end(), "a.FixedUpdate");
  auto fixedB = std::find(calls.begin(), calls.end(), "b.FixedUpdate");
  ASSERT_NE(fixedA, calls.end());
  ASSERT_NE(fixedB, calls.end());
  EXPECT_LT(fixedA, fixedB);

  // Added between frames: called from the next frame on, in its place in scene order.
  auto* late = first->addComponent<FrameTicker>();
  late->label = "late";
  calls.clear();
  driver.step();
  updates.clear();
  for (const auto& c : calls)
    if (c.ends_with(".Update")) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "late.Update", "b.Update", "unregistered.Update"}));
}

}  // namespace

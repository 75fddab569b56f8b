// Reaching components by their kind's registered name, with the engine's test kinds.
#include <gtest/gtest.h>

#include "level/by_kind.h"
#include "../platform/core/test_components.h"

namespace {

// The hidden probe is created first, so a search that counted inactive objects would return the
// wrong one. Only the child of the second pair carries a probe, which separates looking on the
// object itself from looking below it. A missing kind, operation or field, or a null object, gives
// null, false or an empty value instead of a crash.
TEST(ByKind, FindsCallsReadsAndWritesRegisteredKindsAndSkipsMissingOnes) {
  eng::Engine engine(core_test::quietConfig());
  eng::GameObject* hidden = engine.createObject("Hidden");
  hidden->AddComponent<core_test::Probe>()->label = "hidden";
  hidden->SetActive(false);
  eng::GameObject* parent = engine.createObject("Parent");
  eng::GameObject* child = engine.createObject("Child", parent);
  auto* probe = child->AddComponent<core_test::Probe>();

  EXPECT_EQ(brindle::findByKind("Probe"), probe);  // inactive objects are not found
  EXPECT_EQ(brindle::findByKind("NoSuchKind"), nullptr);
  EXPECT_EQ(brindle::componentByKind(child, "Probe"), probe);
  EXPECT_EQ(brindle::componentByKind(parent, "Probe"), nullptr);
  EXPECT_EQ(brindle::componentByKind(nullptr, "Probe"), nullptr);
  EXPECT_EQ(brindle::componentInChildrenByKind(parent, "Probe"), probe);

  EXPECT_TRUE(brindle::callByName(probe, "Tick"));
  EXPECT_EQ(probe->ticks, 1);
  // The argument is handed on to the operation, so the field it sets shows that 2.5 arrived.
  EXPECT_TRUE(brindle::callByName(probe, "SetSpeed", 2.5f));
  EXPECT_EQ(probe->speed, 2.5f);
  EXPECT_FALSE(brindle::callByName(nullptr, "Tick"));
  EXPECT_FALSE(brindle::callByName(probe, "NoSuchOperation"));

  // A whole number is accepted for the float field and reads back as the JSON number 4.0.
  EXPECT_TRUE(brindle::setFieldValue(probe, "speed", 4));
  EXPECT_EQ(probe->speed, 4);
  EXPECT_EQ(brindle::fieldValue(probe, "speed"), eng::Json(4.0));
  EXPECT_FALSE(brindle::setFieldValue(probe, "speed", "fast"));  // does not fit: unchanged
  EXPECT_EQ(probe->speed, 4);
  EXPECT_FALSE(brindle::setFieldValue(probe, "noSuchField", 1));
  EXPECT_FALSE(brindle::fieldValue(nullptr, "speed").has_value());

  EXPECT_TRUE(brindle::setEnabledIfPresent(probe, false));
  EXPECT_FALSE(probe->enabled());
  EXPECT_FALSE(brindle::setEnabledIfPresent(nullptr, true));
}

}  // namespace

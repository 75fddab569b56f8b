#include "platform/core/components_of_type.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/headless_driver.h"
#include "test_components.h"

namespace {

using core_test::Probe;

// What a kept list gives, filtered as its users filter it, against a search of the world.
std::vector<Probe*> findable(eng::ComponentsOfType<Probe>& kept, eng::Engine& engine) {
  std::vector<Probe*> out;
  for (Probe* p : kept.all(engine))
    if (eng::ComponentsOfType<Probe>::isFindable(*p)) out.push_back(p);
  return out;
}

TEST(ComponentsOfType, FollowsAddsDestroysMovesAndActivationLikeASearchWould) {
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
  eng::ComponentsOfType<Probe> kept;
  EXPECT_TRUE(kept.all(engine).empty());

  eng::GameObject* a = engine.createObject("A");
  eng::GameObject* b = engine.createObject("B");
  Probe* pa = a->addComponent<Probe>();
  Probe* pb = b->addComponent<Probe>();
  EXPECT_EQ(findable(kept, engine), engine.findObjectsOfType<Probe>());
  EXPECT_EQ(kept.all(engine), (std::vector<Probe*>{pa, pb}));

  // Scene order follows a new parent.
  a->transform().setParent(b);
  EXPECT_EQ(kept.all(engine), (std::vector<Probe*>{pb, pa}));

  // Deactivation is not structure: the list keeps the probe, the filter leaves it out.
  a->setActive(false);
  EXPECT_EQ(kept.all(engine).size(), 2u);
  EXPECT_EQ(findable(kept, engine), engine.findObjectsOfType<Probe>());
  a->setActive(true);

  engine.destroy(b);
  EXPECT_EQ(findable(kept, engine), engine.findObjectsOfType<Probe>());
  driver.step();  // the destroyed objects are freed
  EXPECT_TRUE(kept.all(engine).empty());
  EXPECT_TRUE(engine.findObjectsOfType<Probe>().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "contact_recorder.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace eng;
using Lines = std::vector<std::string>;

namespace {

// Destroys the object that carries the body when the collider on its child enters an area.
struct DestroyBodyOnEnter : Component {
  void OnTriggerEnter2D(Collider2D&) override { Engine::current().destroy(transform().parent()); }
};

// The leave reported in the step after the destroy must not read the body's object, which
// was freed at the end of the frame of the destroy (a sanitizer build catches the read).
TEST(DestroyedBodyReport, AreaSeesTheLeaveOfAChildColliderWhoseBodyObjectWasDestroyed) {
  HeadlessDriver driver(core_test::quietConfig());
  Engine& engine = driver.engine();
  GameObject* area = engine.createObject("Area");
  auto* areaCollider = area->addComponent<BoxCollider2D>();
  areaCollider->size = {2, 2};
  areaCollider->isTrigger = true;
  auto* seen = area->addComponent<physics_test::ContactRecorder>();
  GameObject* crate = engine.createObject("Crate");
  crate->transform().setPosition({0, 1.5f});
  crate->addComponent<Rigidbody2D>();
  GameObject* part = engine.createObject("Part", crate);
  part->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  part->addComponent<DestroyBodyOnEnter>();
  driver.stepSeconds(1);
  EXPECT_EQ(seen->events, (Lines{"trigger enter Part", "trigger exit Part"}));
}

}  // namespace

// Code that moves an object, or an ancestor, moves what the physics world holds for it by the
// next step, whatever the kind of body; the physics world skips objects nothing changed, so
// each way of changing a transform is tried here.
#include <gtest/gtest.h>

#include <functional>

#include "contact_recorder.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace eng;
using physics_test::ContactRecorder;
using Lines = std::vector<std::string>;

namespace {

struct World {
  HeadlessDriver driver{core_test::quietConfig()};
  Engine& engine = driver.engine();

  GameObject* object(const char* name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = engine.createObject(name, parent);
    if (parent)
      o->transform().setLocalPosition(at);
    else
      o->transform().setPosition(at);
    return o;
  }
  static BoxCollider2D* addBox(GameObject* o, Vec2 size, bool trigger = false) {
    auto* c = o->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  static Rigidbody2D* addBody(GameObject* o, RigidbodyType2D type) {
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->bodyType = type;
    rb->gravityScale = 0;
    return rb;
  }
  // Frames until exactly one more fixed step has run.
  void oneStep() {
    const double before = engine.time().fixedTime;
    while (engine.time().fixedTime == before) driver.step();
  }
};

struct ColliderCase {
  const char* name;
  // Builds what is moved, away from the probe at (0, 0), and returns the action that moves
  // it onto the probe.
  std::function<std::function<void()>(World&)> build;
  const char* probeHears;
};

// The probe is an awake dynamic ball at the origin, so Box2D reports anything that arrives
// on it in the step it arrives; it is never moved, so only the moved collider can cause it.
TEST(TransformSync, AColliderMovedByCodeReachesThePhysicsWorldByTheNextStep) {
  const ColliderCase cases[] = {
      {"a collider with no body, moved",
       [](World& w) -> std::function<void()> {
         GameObject* wall = w.object("wall", {5, 0});
         World::addBox(wall, {1, 1});
         return [wall] { wall->transform().setPosition({0.5f, 0}); };
       },
       "enter wall"},
      {"a static trigger, moved by its local position",
       [](World& w) -> std::function<void()> {
         GameObject* zone = w.object("zone", {0, 5});
         World::addBox(zone, {1, 1}, true);
         return [zone] { zone->transform().setLocalPosition({0, 0.5f, 0}); };
       },
       "trigger enter zone"},
      {"a collider with no body, turned",
       [](World& w) -> std::function<void()> {
         GameObject* bar = w.object("bar", {0, 0});
         World::addBox(bar, {0.2f, 4});
         bar->transform().setPosition({1.5f, 0});
         return [bar] { bar->transform().setRotation(90); };
       },
       "enter bar"},
      {"a child collider, moved through its parent",
       [](World& w) -> std::function<void()> {
         GameObject* holder = w.object("holder", {5, 5});
         World::addBox(w.object("child", {0, 0}, holder), {1, 1});
         return [holder] { holder->transform().setPosition({0.5f, 0}); };
       },
       "enter child"},
      {"a child collider, grown through its parent's scale",
       [](World& w) -> std::function<void()> {
         GameObject* holder = w.object("holder", {1.5f, 0});
         World::addBox(w.object("child", {0, 0}, holder), {1, 1});
         return [holder] { holder->transform().setLocalScale({3, 3, 1}); };
       },
       "enter child"},
      {"a child collider of a grandparent moved by code",
       [](World& w) -> std::function<void()> {
         GameObject* top = w.object("top", {5, 5});
         GameObject* middle = w.object("middle", {0, 0}, top);
         World::addBox(w.object("leaf", {0, 0}, middle), {1, 1}, true);
         return [top] { top->transform().translate({-4.5f, -5, 0}); };
       },
       "trigger enter leaf"},
      {"a child collider of a static body, turned through the body",
       [](World& w) -> std::function<void()> {
         GameObject* base = w.object("base", {0, -3});
         World::addBody(base, RigidbodyType2D::Static);
         World::addBox(w.object("arm", {3, 0}, base), {1, 1});
         return [base] { base->transform().setRotation(90); };
       },
       "enter base"},
      {"a child collider of a kinematic body, moved by its own position",
       [](World& w) -> std::function<void()> {
         GameObject* carrier = w.object("carrier", {4, 0});
         World::addBody(carrier, RigidbodyType2D::Kinematic);
         GameObject* hook = w.object("hook", {0, 3}, carrier);
         World::addBox(hook, {1, 1}, true);
         return [hook] { hook->transform().setPosition({0.5f, 0}); };
       },
       "trigger enter hook"},
      {"a collider put under a parent, keeping its local position",
       [](World& w) -> std::function<void()> {
         GameObject* holder = w.object("holder", {-4.5f, -5});
         GameObject* loose = w.object("loose", {5, 5});
         World::addBox(loose, {1, 1});
         return [loose, holder] { loose->transform().setParent(holder, false); };
       },
       "enter loose"},
  };
  for (const ColliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    GameObject* probe = w.object("probe", {0, 0});
    World::addBody(probe, RigidbodyType2D::Dynamic);
    probe->addComponent<CircleCollider2D>()->radius = 0.25f;
    auto* heard = probe->addComponent<ContactRecorder>();
    std::function<void()> move = c.build(w);
    w.driver.step(3);  // well under the half second a body needs to fall asleep
    ASSERT_EQ(heard->events, Lines{});
    move();
    w.oneStep();
    EXPECT_EQ(heard->events, (Lines{c.probeHears}));
  }
}

struct BodyCase {
  const char* name;
  RigidbodyType2D type;
  Vec2 velocity;  // of the moved body
  // Places the body's object (under a parent or not) and returns the action.
  std::function<std::function<void()>(World&, GameObject* body)> build;
  Vec2 expectedPosition;  // of the body after the step
  float expectedRotation;
};

TEST(TransformSync, ABodyMovedByCodeIsWhereCodePutItAfterTheNextStep) {
  auto moveTo = [](Vec2 to, float degrees) {
    return [to, degrees](World&, GameObject* body) -> std::function<void()> {
      return [body, to, degrees] {
        body->transform().setPosition(to);
        body->transform().setRotation(degrees);
      };
    };
  };
  auto underParent = [](std::function<void(GameObject * parent)> act) {
    return [act](World& w, GameObject* body) -> std::function<void()> {
      GameObject* parent = w.object("parent", {0, 0});
      body->transform().setParent(parent, false);
      body->transform().setLocalPosition({1, 0, 0});
      return [act, parent] { act(parent); };
    };
  };
  const BodyCase cases[] = {
      {"a static body", RigidbodyType2D::Static, {}, moveTo({3, 4}, 30), {3, 4}, 30},
      {"a kinematic body", RigidbodyType2D::Kinematic, {}, moveTo({3, 4}, 30), {3, 4}, 30},
      {"a dynamic body", RigidbodyType2D::Dynamic, {}, moveTo({3, 4}, 30), {3, 4}, 30},
      {"a static body, moved through its parent",
       RigidbodyType2D::Static,
       {},
       underParent([](GameObject* p) {
         p->transform().setPosition({3, 4});
       }),
       {4, 4},
       0},
      {"a dynamic body, turned through its parent",
       RigidbodyType2D::Dynamic,
       {},
       underParent([](GameObject* p) { p->transform().setRotation(90); }),
       {0, 1},
       90},
      {"a kinematic body, carried by its parent's scale",
       RigidbodyType2D::Kinematic,
       {},
       underParent([](GameObject* p) {
         p->transform().setLocalScale({2, 2, 1});
       }),
       {2, 0},
       0},
      {"a body put under a parent",
       RigidbodyType2D::Static,
       {},
       [](World& w, GameObject* body) -> std::function<void()> {
         GameObject* parent = w.object("parent", {5, 5});
         return [body, parent] { body->transform().setParent(parent, false); };
       },
       {5, 5},
       0},
      // The step wrote the moving body back; code puts it again where it put it first.
      {"a moving body, set again to where code last put it",
       RigidbodyType2D::Kinematic,
       {1, 0},
       [](World&, GameObject* body) -> std::function<void()> {
         return [body] { body->transform().setPosition({0, 0}); };
       },
       {0.02f, 0},
       0},
      // ... or where the step wrote it: it goes on from there.
      {"a moving body, set to where the step wrote it",
       RigidbodyType2D::Kinematic,
       {1, 0},
       [](World&, GameObject* body) -> std::function<void()> {
         return [body] { body->transform().setPosition(body->transform().position()); };
       },
       {0.08f, 0},
       0},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    GameObject* body = w.object("body", {0, 0});
    Rigidbody2D* rb = World::addBody(body, c.type);
    World::addBox(body, {0.5f, 0.5f});
    std::function<void()> act = c.build(w, body);
    w.driver.step();
    rb->setVelocity(c.velocity);
    for (int i = 0; i < 3; ++i) w.oneStep();
    act();
    w.oneStep();
    EXPECT_NEAR(rb->position().x, c.expectedPosition.x, 1e-4f);
    EXPECT_NEAR(rb->position().y, c.expectedPosition.y, 1e-4f);
    EXPECT_NEAR(rb->rotation(), c.expectedRotation, 1e-3f);
    EXPECT_NEAR(body->transform().position().x, c.expectedPosition.x, 1e-4f);
    EXPECT_NEAR(body->transform().position().y, c.expectedPosition.y, 1e-4f);
  }
}

// A body under a moving body: the parent's step moves the child's transform with it, and the
// next step takes the child's body there, as for a move by code. The child's body is made
// first so that it is written back before its parent moves it.
TEST(TransformSync, ABodyCarriedByItsParentsBodyFollowsItAtTheNextStep) {
  World w;
  GameObject* carrier = w.object("carrier", {0, 0});
  GameObject* rider = w.object("rider", {0, 1}, carrier);
  Rigidbody2D* riderBody = World::addBody(rider, RigidbodyType2D::Dynamic);
  World::addBox(rider, {0.5f, 0.5f});
  Rigidbody2D* carrierBody = World::addBody(carrier, RigidbodyType2D::Kinematic);
  World::addBox(carrier, {0.5f, 0.5f});
  w.driver.step();
  carrierBody->setVelocity({1, 0});
  for (int i = 0; i < 10; ++i) w.oneStep();
  // The rider trails its carrier by the one step it takes to follow.
  EXPECT_NEAR(riderBody->position().x, carrierBody->position().x - 0.02f, 1e-4f);
  EXPECT_NEAR(rider->transform().position().x, carrierBody->position().x, 1e-4f);
}

// The counts the physics world relies on: every write that can move an object in the world
// raises its count and its descendants', and a pose written back from its body does not.
TEST(TransformSync, EveryWriteThatCanMoveAnObjectRaisesItsCountAndItsChildrens) {
  struct Case {
    const char* name;
    std::function<void(Transform&, GameObject* other)> write;
  };
  const Case cases[] = {
      {"local position",
       [](Transform& t, GameObject*) {
         t.setLocalPosition({1, 2, 3});
       }},
      {"local rotation", [](Transform& t, GameObject*) { t.setLocalRotation(10); }},
      {"local scale",
       [](Transform& t, GameObject*) {
         t.setLocalScale({2, 2, 0});
       }},
      {"position",
       [](Transform& t, GameObject*) {
         t.setPosition({1, 2, 3});
       }},
      {"rotation", [](Transform& t, GameObject*) { t.setRotation(10); }},
      {"translate",
       [](Transform& t, GameObject*) {
         t.translate({1, 0, 0});
       }},
      {"the same position again", [](Transform& t, GameObject*) { t.setPosition(t.position()); }},
      {"a new parent", [](Transform& t, GameObject* other) { t.setParent(other); }},
      {"a new parent, keeping the local values", [](Transform& t, GameObject* other) { t.setParent(other, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    GameObject* o = w.object("o", {0, 0});
    GameObject* child = w.object("child", {1, 0}, o);
    GameObject* grandchild = w.object("grandchild", {1, 0}, child);
    GameObject* other = w.object("other", {4, 4});
    const auto before = o->transform().counts().changes;
    const auto childBefore = child->transform().counts().changes;
    const auto grandchildBefore = grandchild->transform().counts().changes;
    c.write(o->transform(), other);
    EXPECT_GT(o->transform().counts().changes, before);
    EXPECT_GT(child->transform().counts().changes, childBefore);
    EXPECT_GT(grandchild->transform().counts().changes, grandchildBefore);
  }

  World w;
  GameObject* o = w.object("o", {0, 0});
  GameObject* child = w.object("child", {1, 0}, o);
  const Transform::Counts own = o->transform().counts();
  const Transform::Counts childs = child->transform().counts();
  o->transform().setPoseFromBody({3, 4}, 90);
  EXPECT_EQ(o->transform().counts(), own);
  EXPECT_EQ(child->transform().counts().changes, childs.changes);
  EXPECT_GT(child->transform().counts().ancestorBodyMoves, childs.ancestorBodyMoves);
  EXPECT_NEAR(child->transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(child->transform().position().y, 5, 1e-5f);
}

}  // namespace

/*
 * Runs the 2D physics on small scenes and checks reports, ray queries and resting places against
 * worked-out numbers. A test builds objects with colliders, steps the headless driver and reads
 * the ContactRecorder on the objects, often comparing the complete list so that an extra or
 * doubled report fails too. Changes made by code between steps lead to reports in a later step, so
 * the tests step again before they look. SleepingBall extends the same fixture to check that a
 * body at rest is still reached.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include "contact_recorder.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace eng;
using physics_test::ContactRecorder;
using Lines = std::vector<std::string>;

namespace {

class Physics : public ::testing::Test {
 protected:
  // Has to stay above engine, which is a reference taken from it: members are initialised in the
  // order they are declared.
  HeadlessDriver driver{core_test::quietConfig()};
  Engine& engine = driver.engine();

  // With withBody false the type is not used and the object has a collider but no Rigidbody2D. A
  // recorder is added either way, so rec works on anything made here.
  GameObject* box(const char* name, Vec2 at, Vec2 size, RigidbodyType2D type, bool withBody = true,
                  bool trigger = false) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(at);
    if (withBody) o->addComponent<Rigidbody2D>()->bodyType = type;
    auto* c = o->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    o->addComponent<ContactRecorder>();
    return o;
  }
  // Valid only for an object that has a ContactRecorder; objects made without box need one added
  // first.
  static ContactRecorder& rec(GameObject* o) { return *o->getComponent<ContactRecorder>(); }
  // Steps until the recorder has at least n events, or gives up after 5 s.
  void stepUntilEvents(GameObject* o, std::size_t n) {
    // 300 steps at 60 a second make the 5 s. Giving up is silent, so the caller's own comparison
    // has to catch a missing event.
    for (int i = 0; i < 300 && rec(o).events.size() < n; ++i) driver.step();
  }
};

TEST_F(Physics, SolidContactIsReportedToBothSidesWithTheOtherBeingTheObjectOfTheOtherBody) {
  GameObject* ground = box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* ball = engine.createObject("ball");
  ball->transform().setPosition({0, 2});
  ball->addComponent<Rigidbody2D>();
  // The collider sits on a child: the other side must see the body's object, not the child.
  GameObject* shell = engine.createObject("shell", ball);
  shell->addComponent<CircleCollider2D>()->radius = 0.5f;
  ball->addComponent<ContactRecorder>();
  stepUntilEvents(ground, 1);
  EXPECT_EQ(rec(ground).events, (Lines{"enter ball"}));
  EXPECT_EQ(rec(ball).events, (Lines{"enter ground"}));
  const Collision2D& seenByBall = rec(ball).collisions.at(0);
  ASSERT_GE(seenByBall.contactCount, 1);
  // Normal points from the other collider (ground) towards this one (ball): up.
  EXPECT_NEAR(seenByBall.getContact(0).normal.y, 1.0f, 1e-4f);
  // The ball falls, yet the value is positive: it is the speed of the other side as seen from the
  // ball, with the ground coming up.
  EXPECT_GT(seenByBall.relativeVelocity.y, 0.0f);
  EXPECT_EQ(seenByBall.rigidbody, nullptr);  // the ground has no rigid body
  EXPECT_NEAR(rec(ground).collisions.at(0).getContact(0).normal.y, -1.0f, 1e-4f);
}

TEST_F(Physics, KinematicBodyEnteringAndLeavingAStaticTriggerIsReported) {
  GameObject* target = box("target", {3, 0}, {1, 1}, RigidbodyType2D::Static, false, true);
  GameObject* patrol = box("patrol", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  auto* rb = patrol->getComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->setVelocity({5, 0});  // 6 units in 1.2 s: crosses the trigger and leaves it
  // After 1.4 s the patrol is near x = 7 with its left side at 6.5, clear of the trigger's right
  // side at 3.5, so both reports are due by then.
  driver.stepSeconds(1.4);
  EXPECT_EQ(rec(target).events, (Lines{"trigger enter patrol", "trigger exit patrol"}));
  EXPECT_EQ(rec(patrol).events, (Lines{"trigger enter target", "trigger exit target"}));
}

TEST_F(Physics, DisablingAColliderReportsLeaveToBothSidesAndEnablingItAgainReportsEnter) {
  GameObject* area = box("area", {0, 0}, {4, 4}, RigidbodyType2D::Static, false, true);
  GameObject* body = box("body", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  // Without gravity the body stays inside the area, so a leave can only come from the collider
  // being switched off.
  body->getComponent<Rigidbody2D>()->gravityScale = 0;
  driver.step(2);
  ASSERT_EQ(rec(area).events, (Lines{"trigger enter body"}));
  auto* collider = area->getComponent<BoxCollider2D>();
  collider->setEnabled(false);
  // isTouching already answers for the disabled collider before any step has run; the reports are
  // looked for after stepping.
  EXPECT_FALSE(collider->isTouching(*body->getComponent<BoxCollider2D>()));
  driver.step(2);
  EXPECT_EQ(rec(area).events, (Lines{"trigger enter body", "trigger exit body"}));
  EXPECT_EQ(rec(body).events, (Lines{"trigger enter area", "trigger exit area"}));
  collider->setEnabled(true);
  driver.step(2);
  EXPECT_EQ(rec(body).events.back(), "trigger enter area");
  EXPECT_TRUE(collider->isTouching(*body->getComponent<BoxCollider2D>()));
}

TEST_F(Physics, DestroyingAnObjectEndsItsContactsAndTheSurvivorStillSeesWhoItWas) {
  GameObject* ground = box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* crate = box("crate", {0, 1.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  stepUntilEvents(ground, 1);
  ASSERT_EQ(rec(ground).events, (Lines{"enter crate"}));
  engine.destroy(crate);
  // The crate's recorder goes with the crate, so only the ground can be asked from here on. The
  // exit line needs the crate's name, which must still be readable when the report is made.
  driver.step(3);
  EXPECT_EQ(rec(ground).events, (Lines{"enter crate", "exit crate"}));
}

TEST_F(Physics, ContactEndWhileAnotherRemainsKeepsTheBodyTouching) {
  GameObject* floor = box("floor", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* wall = box("wall", {1.0f, 2}, {1, 3}, RigidbodyType2D::Static, false);
  // The crate starts against both: its bottom at 1.0 - 0.5 = 0.5 is the floor's top, and its right
  // side at 0.5 is the wall's left side at 1.0 - 0.5.
  GameObject* crate = box("crate", {0, 1.0f}, {1, 1}, RigidbodyType2D::Dynamic);
  // A tilt could part the crate from the wall, and the test needs that contact to last.
  crate->getComponent<Rigidbody2D>()->freezeRotation = true;
  driver.step(20);
  auto* rb = crate->getComponent<Rigidbody2D>();
  std::array<ContactPoint2D, 10> contacts;
  ASSERT_TRUE(crate->getComponent<BoxCollider2D>()->isTouching(*floor->getComponent<BoxCollider2D>()));
  ASSERT_TRUE(crate->getComponent<BoxCollider2D>()->isTouching(*wall->getComponent<BoxCollider2D>()));
  floor->getComponent<BoxCollider2D>()->setEnabled(false);
  driver.step();
  EXPECT_EQ(rec(crate).events.back(), "exit floor");
  // The floor must be gone from the contact list as well as reported. The check that n is above
  // zero comes first, since an empty list would pass the loop without proving anything.
  int n = rb->getContacts(contacts);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) EXPECT_EQ(&contacts[static_cast<std::size_t>(i)].collider->gameObject(), wall);
}

TEST_F(Physics, ColliderGrowsWithItsObjectsScaleWithoutNewReports) {
  GameObject* ground = box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* crate = box("crate", {0, 1.0f}, {1, 1}, RigidbodyType2D::Dynamic);
  driver.step(30);
  ASSERT_EQ(rec(ground).events, (Lines{"enter crate"}));
  // The crate grows around its centre, so its bottom drops from 0.5 to about 0, inside the ground,
  // and it has to be pushed up again. The contact must last through that without an exit or a
  // second enter.
  crate->transform().setLocalScale({2, 2, 0});  // a zero z scale is legal
  Bounds2D b = crate->getComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
  driver.step(30);
  EXPECT_EQ(rec(ground).events, (Lines{"enter crate"}));
  // Resting on the ground with its new half-height of 1.
  EXPECT_NEAR(crate->transform().position().y, 0.5f + 1.0f, 0.05f);
}

TEST_F(Physics, MoveRotationReachesTheTargetAfterTheNextStepEvenWhenThePositionIsSetToo) {
  GameObject* spinner = box("spinner", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  auto* rb = spinner->getComponent<Rigidbody2D>();
  driver.step();
  // The turn is asked of the body and the new place is set on the transform. Taking over the place
  // must not throw away the turn that is still waiting.
  rb->moveRotation(30);
  spinner->transform().setPosition({2, 0});
  // Steps the world directly to get exactly one physics step; a frame of the driver need not
  // contain one.
  engine.physics().step(0.02f);
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(spinner->transform().rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(rb->position().x, 2.0f, 1e-4f);
}

TEST_F(Physics, CodeMovingAnObjectMovesItsBody) {
  GameObject* crate = box("crate", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  crate->getComponent<Rigidbody2D>()->gravityScale = 0;
  driver.step();
  crate->transform().setPosition({5, 3});
  // The place was written to the transform and is read back from the body: the step has to carry
  // it over and must not write the body's old place back.
  driver.step();
  EXPECT_NEAR(crate->getComponent<Rigidbody2D>()->position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(crate->transform().position().y, 3.0f, 1e-4f);
}

TEST_F(Physics, RaycastStartingInsideAColliderFollowsTheGlobalOption) {
  box("wall", {0, 0}, {2, 2}, RigidbodyType2D::Static, false);
  box("far", {5, 0}, {1, 1}, RigidbodyType2D::Static, false);
  RaycastHit2D inside = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider->gameObject().name, "wall");
  EXPECT_EQ(inside.distance, 0.0f);
  Physics2D::setQueriesStartInColliders(false);
  // With the option off the ray ignores the wall it starts in and goes on to far, whose left side
  // is at 5 - 0.5 = 4.5.
  RaycastHit2D past = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(past);
  EXPECT_EQ(past.collider->gameObject().name, "far");
  EXPECT_NEAR(past.point.x, 4.5f, 1e-4f);
  EXPECT_NEAR(past.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(past.normal.x, -1.0f, 1e-4f);
}

TEST_F(Physics, RaycastHonoursLayerMasksIgnoresTriggersAndStopsAt1000Units) {
  GameObject* near = box("near", {3, 0}, {1, 1}, RigidbodyType2D::Static, false);
  near->layer = 8;
  box("sensor", {5, 0}, {1, 1}, RigidbodyType2D::Static, false, true);
  box("beyond", {1200, 0}, {1, 1}, RigidbodyType2D::Static, false);
  box("far", {9, 0}, {1, 1}, RigidbodyType2D::Static, false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "near");
  // The mask has every bit set but bit 8, so the ray goes through near. It also passes sensor at x
  // = 5, a trigger, and stops at far.
  RaycastHit2D skipped = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, ~(1 << 8));
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped.collider->gameObject().name, "far");
  // The ray starts past far, which ends at 9.5. The left side of beyond is at 1199.5, which is
  // 1189.5 units away.
  EXPECT_FALSE(Physics2D::Raycast({10, 0}, {1, 0}));  // beyond sits past the 1000-unit limit
  // near begins at 2.5, half a unit past the length of 2 given here.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
}

TEST_F(Physics, DeactivatingTheBodysObjectEndsContactsWithTheNextStep) {
  GameObject* ground = box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* crate = box("crate", {0, 1.0f}, {1, 1}, RigidbodyType2D::Dynamic);
  driver.step(10);
  ASSERT_EQ(rec(ground).events, (Lines{"enter crate"}));
  crate->setActive(false);
  EXPECT_EQ(rec(ground).events.size(), 1u);  // not inside the call
  driver.step();
  EXPECT_EQ(rec(ground).events, (Lines{"enter crate", "exit crate"}));
  EXPECT_EQ(rec(crate).events, (Lines{"enter ground"}));  // an inactive object hears nothing
}

TEST_F(Physics, SwitchingSimulationOffEndsContactsAndBackOnBeginsThem) {
  GameObject* ground = box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, false);
  GameObject* crate = box("crate", {0, 1.0f}, {1, 1}, RigidbodyType2D::Dynamic);
  driver.step(10);
  // Only the body is switched off. The object stays active and its collider enabled, yet its
  // contacts must end.
  crate->getComponent<Rigidbody2D>()->simulated = false;
  driver.step(2);
  EXPECT_EQ(rec(ground).events, (Lines{"enter crate", "exit crate"}));
  crate->getComponent<Rigidbody2D>()->simulated = true;
  driver.step(2);
  EXPECT_EQ(rec(ground).events.back(), "enter crate");
}

TEST_F(Physics, EdgeColliderPointsChangedByCodeTakeEffect) {
  GameObject* beam = engine.createObject("beam");
  auto* edge = beam->addComponent<EdgeCollider2D>();
  edge->points = {{0, 0}, {1, 0}};
  Physics2D::setQueriesStartInColliders(false);
  // The edge ends at x = 1, so a ray going down at x = 3 passes beside it.
  EXPECT_FALSE(Physics2D::Raycast({3, 1}, {0, -1}, 5));
  std::array<Vec2, 2> longer{Vec2{0, 0}, Vec2{4, 0}};
  edge->setPoints(longer);
  // No step runs between setPoints and this ray, so the query has to see the new points at once.
  RaycastHit2D hit = Physics2D::Raycast({3, 1}, {0, -1}, 5);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

}  // namespace

namespace {

// A rect of 3 x 2 with its centre at {0.5, 0}. Being off the object's origin, it shows whether a
// collider takes over the offset as well as the size.
struct DrawnSquare : eng::Component {
  std::optional<eng::LocalRect> localBounds() const override { return eng::LocalRect{{0.5f, 0}, {3, 2}}; }
};

TEST_F(Physics, ATriggerReportNamesTheOtherCollidersOwnObjectAndReachesTheBodysObjectToo) {
  GameObject* area = box("area", {0, 0}, {4, 4}, RigidbodyType2D::Static, false, true);
  GameObject* creature = engine.createObject("creature");
  creature->transform().setPosition({0, 0});
  creature->addComponent<Rigidbody2D>()->gravityScale = 0;
  creature->addComponent<ContactRecorder>();
  GameObject* feet = engine.createObject("feet", creature);
  feet->addComponent<BoxCollider2D>()->size = {1, 1};
  feet->addComponent<ContactRecorder>();
  driver.step(2);
  EXPECT_EQ(rec(area).events, (Lines{"trigger enter feet"}));  // not the body's object
  EXPECT_EQ(rec(feet).events, (Lines{"trigger enter area"}));
  // The box on feet belongs to creature's body, so one overlap gives two reports on this side, to
  // the collider's object and to the body's. The area hears one, and it names feet, where a solid
  // contact would name the body's object.
  EXPECT_EQ(rec(creature).events, (Lines{"trigger enter area"}));
}

TEST_F(Physics, ABoxColliderAddedWithoutASizeTakesItsObjectsDrawnBounds) {
  GameObject* o = engine.createObject("sprite");
  o->transform().setPosition({10, 0});
  // Has to be added before the collider, which takes its size from the drawn bounds when it is
  // added: the size is checked below without a step.
  o->addComponent<DrawnSquare>();
  auto* c = o->addComponent<BoxCollider2D>();
  EXPECT_EQ(c->size, (Vec2{3, 2}));
  Bounds2D b = c->bounds();
  // The centre is the object's x plus the rect's offset, 10 + 0.5, and the extent below is half of
  // the height 2.
  EXPECT_NEAR(b.center.x, 10.5f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
}

TEST_F(Physics, AConcavePolygonStopsABodyOnlyWhereItHasMaterial) {
  // A U shape: a ball dropped into the notch falls past the rim height to the bottom.
  GameObject* cup = engine.createObject("cup");
  // The notch lies between x = -1 and 1 with its bottom at y = 1. A convex hull of these points
  // would close it and hold the ball at the rim, at 3 + 0.4 = 3.4, instead of 1 + 0.4 = 1.4.
  cup->addComponent<PolygonCollider2D>()->points = {{-3, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-3, 3}};
  GameObject* ball = engine.createObject("ball");
  ball->transform().setPosition({0, 5});
  ball->addComponent<Rigidbody2D>();
  ball->addComponent<CircleCollider2D>()->radius = 0.4f;
  driver.stepSeconds(3);
  EXPECT_NEAR(ball->transform().position().y, 1.4f, 0.05f);
}

}  // namespace

// A ball left resting on the ground goes to sleep; a collider that appears over it must
// still be felt on the next step, however it appears.
class SleepingBall : public Physics {
 protected:
  GameObject* ball = nullptr;
  void SetUp() override {
    // The ground's top is at -1 + 0.5 = -0.5, just where the bottom of the ball starts, so it has
    // no fall to recover from.
    box("ground", {0, -1}, {10, 1}, RigidbodyType2D::Static, false);
    ball = engine.createObject("ball");
    ball->transform().setPosition({0, 0});
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>()->radius = 0.5f;
    ball->addComponent<ContactRecorder>();
    driver.stepSeconds(2);  // well past the half second a resting body needs to fall asleep
    // Drops the report of the ground, so a test sees only what happens after the ball has come to
    // rest.
    rec(ball).events.clear();
  }
  // A driver frame may pass without a physics step, so frames run until fixedTime has moved. The
  // exact comparison works because the value stays the same until a step changes it.
  void oneStep() {
    const double steps = engine.time().fixedTime;
    while (engine.time().fixedTime == steps) driver.step();
  }
};

TEST_F(SleepingBall, AColliderCreatedEnabledOrResizedOverItIsFeltOnTheNextStep) {
  enum class How { Created, Enabled, Resized };
  struct Case {
    How how;
    bool trigger;
    const char* expected;
  };
  for (const Case c : {Case{How::Created, true, "trigger enter zone"}, Case{How::Enabled, true, "trigger enter zone"},
                       Case{How::Resized, true, "trigger enter zone"}, Case{How::Enabled, false, "enter zone"},
                       Case{How::Created, false, "enter zone"}}) {
    // Packs the case into one number for the failure text: Resized with a trigger gives 2 * 2 + 1
    // = 5.
    SCOPED_TRACE(static_cast<int>(c.how) * 2 + c.trigger);
    GameObject* zone = engine.createObject("zone");
    zone->transform().setPosition({0.5f, 0});
    auto* collider = zone->addComponent<BoxCollider2D>();
    collider->isTrigger = c.trigger;
    collider->size = c.how == How::Resized ? Vec2{0.1f, 0.1f} : Vec2{1, 1};
    // The ball reaches to x = 0.5. A zone to be resized starts at 1.2 and 0.1 wide, with its left
    // side at 1.15, out of reach; grown to 2 it reaches back to 0.2. The other zones cover 0 to 1
    // and overlap the ball from the start.
    zone->transform().setPosition(c.how == How::Resized ? Vec2{1.2f, 0} : Vec2{0.5f, 0});
    // The cases that change a zone first prove that it is not felt as set up, and give the ball
    // another second at rest. Created skips this, since its collider must be felt on the first
    // step it exists.
    if (c.how != How::Created) {
      if (c.how == How::Enabled) collider->setEnabled(false);
      oneStep();
      driver.stepSeconds(1);
      ASSERT_EQ(rec(ball).events, Lines{});
    }
    if (c.how == How::Enabled) collider->setEnabled(true);
    if (c.how == How::Resized) collider->size = {2, 2};
    oneStep();
    EXPECT_EQ(rec(ball).events, (Lines{c.expected}));
    engine.destroy(zone);
    // Lets the exit report and any settling of the ball pass, so that after the clear the next
    // case starts with a ball at rest and an empty list.
    driver.stepSeconds(2);
    rec(ball).events.clear();
  }
}

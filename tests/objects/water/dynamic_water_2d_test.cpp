/*
 * Tests DynamicWater2D, which turns a sprite's bounds into a row of surface columns with a mesh, a
 * line and a trigger area. The fixture builds the water and the bodies that fall into it; the
 * first step creates the geometry, so tests step once before they read or replace its vectors. A
 * crossing body sets column velocities and a timer, and the surface moves while that timer runs.
 * The tests check single passes with exact numbers, whole crossings over seconds, and the effect
 * of water on a burning creature.
 */
#include "objects/water/dynamic_water_2d.h"

#include "objects/object_room.h"
#include "platform/physics/contact_recorder.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"

using namespace eng;
using brindle::DynamicWater2D;

namespace {

class Water : public objects_test::ObjectRoom {
 protected:
  // Water at the origin, its sprite on its own object: `size` wide and high, centred there.
  DynamicWater2D* water(int quality, Vec2 size) {
    GameObject* o = engine.createObject("Water");
    auto* sprite = o->addComponent<SpriteRenderer>();
    sprite->size = size;
    auto* w = o->addComponent<DynamicWater2D>();
    w->quality = quality;
    w->sprite = sprite;
    GameObject* splash = engine.createObject("SplashTemplate");
    // Parked far above the scene, so that a test can tell the template from its copies at the
    // surface by height alone.
    splash->transform().setPosition({0, 100});
    w->splash = splash;
    w->splash2 = splash;
    return w;
  }
  // A falling body: its own rigid body, no gravity, so it crosses the surface at `speed`.
  GameObject* faller(Vec2 at, float width, float speed) {
    // A box is 0.5 high, so its lower edge starts 0.25 below the given position.
    GameObject* o = box("Stone", at, {width, 0.5f});
    auto* body = o->addComponent<Rigidbody2D>();
    body->gravityScale = 0;
    body->setVelocity({0, speed});
    return o;
  }
  // The first `quality` vertices are the surface, left to right; the bottom row follows and is
  // left out.
  static std::vector<float> heights(const DynamicWater2D& w) {
    std::vector<float> h;
    for (int i = 0; i < w.quality; ++i) h.push_back(w.vertices[static_cast<std::size_t>(i)].y);
    return h;
  }
};

TEST_F(Water, BuildsColumnsMeshLineAndTriggerFromTheSpriteBounds) {
  // Three columns over a width of 4 stand 4 / (3 - 1) = 2 apart, at x = -2, 0 and 2. Vertices 0 to
  // 2 form the top and 3 to 5 the bottom.
  DynamicWater2D* w = water(3, {4, 2});
  driver.step();
  EXPECT_EQ(w->bound.top, 1.0f);
  EXPECT_EQ(w->bound.bottom, -1.0f);
  EXPECT_EQ(w->bound.left, -2.0f);
  EXPECT_EQ(w->bound.right, 2.0f);
  ASSERT_EQ(w->vertices.size(), 6u);
  EXPECT_EQ(w->vertices[1], (Vec3{0, 1, 0}));
  EXPECT_EQ(w->vertices[5], (Vec3{2, -1, 0}));
  // Two triangles for each gap between columns: 3, 0, 4 and 0, 1, 4 fill the left quad, and the
  // other six indices repeat the pattern one column further.
  EXPECT_EQ(w->tris, (std::vector<int>{3, 0, 4, 0, 1, 4, 4, 1, 5, 1, 2, 5}));
  ASSERT_TRUE(w->mesh);
  EXPECT_EQ(w->mesh->mesh.vertices, w->vertices);
  EXPECT_TRUE(w->mesh->mesh.isValid());
  ASSERT_TRUE(w->line);
  EXPECT_EQ(w->line->positions, (std::vector<Vec3>(w->vertices.begin(), w->vertices.begin() + 3)));
  EXPECT_FLOAT_EQ(w->line->widthAt(0.5f), 0.02f);
  auto* area = w->gameObject().getComponent<BoxCollider2D>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isTrigger);
  EXPECT_EQ(area->size, (Vec2{4, 2}));
  // The sprite only supplies the bounds; the mesh is drawn in its place.
  EXPECT_FALSE(w->sprite->enabled());
  for (const char* line : {"top: 1", "bottom:  -1", "left:  -2", "right:  2"})
    EXPECT_TRUE(engine.log().contains(line)) << line;
}

TEST_F(Water, QualityTwoIsOneQuadAndQualityBelowTwoIsRefused) {
  DynamicWater2D* quad = water(2, {2, 2});
  // One column has no neighbour to span a quad with, so the water builds neither vertices nor a
  // trigger.
  DynamicWater2D* broken = water(1, {2, 2});
  driver.step();
  EXPECT_EQ(quad->tris, (std::vector<int>{2, 0, 3, 0, 1, 3}));
  EXPECT_TRUE(broken->vertices.empty());
  EXPECT_EQ(broken->gameObject().getComponent<BoxCollider2D>(), nullptr);
}

TEST_F(Water, OneStepOfSpringsAndOneSpreadPassExactly) {
  DynamicWater2D* w = water(3, {2, 1});
  driver.step();
  const float top = w->bound.top;
  w->velocities = {0, -0.4f, 0};
  // The surface moves only while the timer is above zero, so a pass called by hand needs it set.
  w->timer = 6;
  w->FixedUpdate();
  // The middle column moves by its full old velocity of -0.4. Its neighbours receive velocity in
  // this pass but keep their height until the next.
  EXPECT_EQ(heights(*w), (std::vector<float>{top, top - 0.4f, top}));
  EXPECT_FLOAT_EQ(w->velocities[0], -0.04f);
  // The middle keeps -0.28 and each neighbour takes -0.04, together -0.36 of the -0.4 put in.
  EXPECT_FLOAT_EQ(w->velocities[1], -0.28f);
  EXPECT_FLOAT_EQ(w->velocities[2], -0.04f);
  EXPECT_FLOAT_EQ(w->timer, 6 - 0.02f);
  // Mesh and line hold their own copies of the surface, so both have to follow the vertices in the
  // same pass.
  EXPECT_EQ(w->mesh->mesh.vertices[1].y, top - 0.4f);
  EXPECT_EQ(w->line->positions[1].y, top - 0.4f);
}

TEST_F(Water, NothingMovesBeforeTheFirstCrossingAndTheSurfaceFreezesSixSecondsAfterTheLast) {
  DynamicWater2D* w = water(11, {10, 4});
  driver.step();
  const auto flat = w->vertices;
  driver.stepSeconds(2);
  EXPECT_EQ(w->vertices, flat);
  EXPECT_EQ(w->mesh->mesh.vertices, flat);

  GameObject* stone = faller({0, 3}, 2, -10);
  driver.stepSeconds(1);
  EXPECT_NE(heights(*w), std::vector<float>(11, 2.0f));
  engine.destroy(stone);
  driver.stepSeconds(3);  // a second crossing 4 s after the first
  GameObject* second = faller({3, 3}, 1, -10);
  // Three seconds have passed since the first stone was removed, so a timer above 5.9 can only
  // come from the second crossing.
  const double crossed = stepUntil([&] { return w->timer > 5.9f; }, 2);
  ASSERT_GT(crossed, 0);
  engine.destroy(second);
  driver.step();
  // After 5.5 s the timer of six seconds still runs; another 0.6 s takes it past zero, and the
  // surface must then stay as it is, level or not.
  driver.stepSeconds(5.5);
  EXPECT_GT(w->timer, 0.0f);
  driver.stepSeconds(0.6);
  EXPECT_LE(w->timer, 0.0f);
  const auto frozen = w->vertices;
  driver.stepSeconds(1);
  EXPECT_EQ(w->vertices, frozen);
}

TEST_F(Water, BodyEnteringAtTenUnitsASecondKicksOnlyTheColumnsUnderIt) {
  DynamicWater2D* w = water(11, {10, 4});  // columns at x = -5 .. 5, one unit apart
  // Without springs the kicked velocities stay as they were set.
  w->springconstant = w->damping = w->spread = 0;
  driver.step();
  // A small mark on all columns: those that are not hit must still show 0.01 afterwards, which a
  // start at zero would prove less clearly.
  w->velocities.assign(11, 0.01f);
  GameObject* stone = faller({0.2f, 3}, 3, -10);  // 3 wide: columns within 1.5 of x = 0.2
  stepUntil([&] { return w->timer > 0; }, 2);
  for (int i = 0; i < 11; ++i) {
    const float x = -5.0f + static_cast<float>(i);
    // The stone spans x = -1.3 to 1.7, so the columns at -1, 0 and 1 are hit and get -10 * 0.04 =
    // -0.4.
    const bool under = std::abs(x - 0.2f) < 1.5f;
    EXPECT_FLOAT_EQ(w->velocities[static_cast<std::size_t>(i)], under ? -10 * 0.04f : 0.01f) << "column at " << x;
  }
  int splashes = 0;
  // Copies carry the template's name at the start of their own. The height test leaves out the
  // template itself at y = 100.
  for (GameObject* o : engine.rootObjects())
    if (o->name.rfind("SplashTemplate", 0) == 0 && o->transform().position().y < 50) {
      ++splashes;
      EXPECT_NEAR(o->transform().position().x, 0.2f, 1e-5f);
      EXPECT_EQ(o->transform().position().y, 2.0f);
      const float r = o->transform().rotation();
      EXPECT_TRUE(r == 76 || r == 84) << r;
    }
  // Both splash fields hold the same template, so the two copies appear under one name.
  EXPECT_EQ(splashes, 2);
  engine.destroy(stone);  // gone without a body, it leaves without a splash
  driver.stepSeconds(2.1);
  splashes = 0;
  for (GameObject* o : engine.rootObjects()) splashes += o->name.rfind("SplashTemplate", 0) == 0;
  EXPECT_EQ(splashes, 1);  // only the template is left
}

TEST_F(Water, AColliderWithoutItsOwnRigidBodyDoesNothing) {
  DynamicWater2D* w = water(11, {10, 4});
  driver.step();
  GameObject* carrier = engine.createObject("Carrier");
  // At 10 units a second the carrier gets from 4 to about -6 in one second, right through the
  // surface at 2.
  carrier->transform().setPosition({0, 4});
  auto* carrierBody = carrier->addComponent<Rigidbody2D>();
  carrierBody->gravityScale = 0;
  carrierBody->setVelocity({0, -10});
  GameObject* child = engine.createObject("Shell", carrier);
  // Even the player's tag must not make this collider count, neither for the waves nor for the
  // fire.
  child->tag = "Player";
  child->addComponent<BoxCollider2D>()->size = {2, 1};
  // Stands at x = 20, well outside water that ends at x = 5, so only the shell could put its fire
  // out.
  GameObject* player = creature({20, 0}, 0);
  body(player).isOnFire = true;
  w->player = &body(player);
  driver.stepSeconds(1);
  EXPECT_LT(carrier->transform().position().y, 0.0f);  // it did cross the surface
  EXPECT_EQ(w->timer, 0.0f);
  EXPECT_EQ(w->velocities, std::vector<float>(11, 0.0f));
  EXPECT_TRUE(body(player).isOnFire);
}

TEST_F(Water, EnteringPutsOutTheCreatureAndLeavingChangesNothingAboutFire) {
  DynamicWater2D* w = water(11, {10, 4});
  GameObject* player = creature({0, 4});
  w->player = &body(player);
  w->flameObject = flameOf(player);
  body(player).isOnFire = true;
  flameOf(player)->setActive(true);
  stepUntil([&] { return w->timer > 0; }, 2);
  EXPECT_FALSE(body(player).isOnFire);
  EXPECT_FALSE(flameOf(player)->activeSelf());
  // Burning again inside, then thrown out of the water.
  body(player).isOnFire = true;
  flameOf(player)->setActive(true);
  // Without gravity the upward speed of 12 is not eaten up, and the creature clears the surface
  // within the second.
  rb(player).gravityScale = 0;
  rb(player).setVelocity({0, 12});
  driver.stepSeconds(1);
  // Guards the checks below: they say something about leaving only if the creature is above the
  // surface at 2.
  ASSERT_GT(player->transform().position().y, 2.5f);
  EXPECT_TRUE(body(player).isOnFire);
  EXPECT_TRUE(flameOf(player)->activeSelf());
}

TEST_F(Water, CreatureGrowingInsideTheWaterGetsExactlyOneEnterAndItsChildrenStayFinite) {
  DynamicWater2D* w = water(11, {10, 4});
  GameObject* player = creature({0, 0}, 0);
  GameObject* arrow = engine.createObject("Arrow", player);
  arrow->transform().setLocalPosition({0, 1, 0});
  // Added before the first step, so that it records the one enter report of a creature that starts
  // inside.
  auto* recorder = player->addComponent<physics_test::ContactRecorder>();
  w->player = &body(player);
  driver.stepSeconds(0.5);
  ASSERT_EQ(recorder->events, (std::vector<std::string>{"trigger enter Water"}));
  // The scale of a grown creature, with its zero depth, set in one go instead of over two seconds.
  player->transform().setLocalScale({1.7f, 1.7f, 0});
  driver.stepSeconds(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"trigger enter Water"}));
  // The collider, 1 wide, has grown with the transform, so the single enter was kept through a
  // real change of shape.
  EXPECT_NEAR(player->getComponent<BoxCollider2D>()->bounds().size().x, 1.7f, 0.01f);
  for (GameObject* child : {arrow, flameOf(player)}) {
    EXPECT_TRUE(objects_test::finite(child->transform().position())) << child->name;
    EXPECT_TRUE(objects_test::finite(child->transform().lossyScale())) << child->name;
  }
  EXPECT_NEAR(arrow->transform().position().y, 1.7f, 1e-4f);
  (void)w;
}

}  // namespace

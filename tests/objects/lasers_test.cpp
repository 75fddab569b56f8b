/*
 * Tests a beam that fits its line, collider and impact effect to the first obstacle, and the two
 * controls that switch it: a timetable and a lever. The laser() helper builds an emitter with its
 * parts, and the tests step the engine and read the results back from those parts. Lever extends
 * the same fixture with a trigger area and falling bodies, so both controls can act on one beam.
 * Cases that loop destroy their objects and step once more before the next round, because all
 * rounds share one engine.
 */
#include "object_world.h"
#include "objects/lasers/deactivate_laser.h"
#include "objects/lasers/laser_button.h"
#include "objects/lasers/laser_size.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"

using namespace eng;
using brindle::DeactivateLaser;
using brindle::LaserButton;
using brindle::LaserSize;

namespace {

class Lasers : public objects_test::ObjectWorld {
 protected:
  // Holds the effect of the laser built last; each call of laser() replaces it. A test with two
  // lasers can reach only the second one's effect through it.
  GameObject* impact = nullptr;

  // An emitter at `at` facing `rotation`, with its line, beam collider and impact effect.
  GameObject* laser(Vec2 at, float rotation) {
    GameObject* o = engine.createObject("Laser");
    o->transform().setPosition({at.x, at.y, 1});
    o->transform().setRotation(rotation);
    auto* line = o->addComponent<LineRenderer>();
    // The points are relative to the emitter, so the beam's length is the x of point 1 whatever
    // the rotation. Depth adds up as well: emitter z 1 plus line z 5 gives the z of 6 expected for
    // the impact.
    line->useWorldSpace = false;
    line->positions = {{0, 0, 5}, {1, 0, 5}};
    line->startWidth = 0.2f;
    auto* edge = o->addComponent<EdgeCollider2D>();
    edge->points = {{0, 0.05f}, {1, 0.05f}};
    impact = engine.createObject("Impact");
    auto* beam = o->addComponent<LaserSize>();
    beam->edgeCollider = edge;
    beam->particle = impact;
    return o;
  }
  static EdgeCollider2D& edge(GameObject* l) { return *l->getComponent<EdgeCollider2D>(); }
  static LineRenderer& line(GameObject* l) { return *l->getComponent<LineRenderer>(); }
};

TEST_F(Lasers, BeamEndsAtAnObstacleThreeUnitsAwayAlongItsFacing) {
  struct Case {
    float rotation;
    Vec2 obstacle;
    Vec3 hit;
  };
  // Each obstacle is 1 wide and centred 3.5 away, so its near face is at 3. With a rotation of 90
  // the hit moves to {0, 3} in the world while the line's own end stays at x = 3.
  for (const Case c : {Case{0, {3.5f, 0}, {3, 0, 6}}, Case{90, {0, 3.5f}, {0, 3, 6}}}) {
    SCOPED_TRACE(c.rotation);
    GameObject* obstacle = box("Obstacle", c.obstacle, {1, 1});
    GameObject* beam = laser({0, 0}, c.rotation);
    driver.step(3);
    EXPECT_NEAR(line(beam).getPosition(1).x, 3, 1e-4f);
    EXPECT_EQ(line(beam).getPosition(1).y, 0);
    EXPECT_EQ(line(beam).getPosition(1).z, 5);
    EXPECT_EQ(line(beam).getPosition(0), (Vec3{0, 0, 5}));  // the emitter end stays as set
    // The collider runs 0.1 past the end of the line, so it reaches into the body that stops the
    // beam.
    EXPECT_NEAR(edge(beam).points[1].x, 3.1f, 1e-4f);
    EXPECT_EQ(edge(beam).points[1].y, 0.05f);
    EXPECT_EQ(edge(beam).points[0], (Vec2{0, 0.05f}));
    const Vec3 at = impact->transform().position();
    EXPECT_NEAR(at.x, c.hit.x, 1e-4f);
    EXPECT_NEAR(at.y, c.hit.y, 1e-4f);
    EXPECT_EQ(at.z, c.hit.z);
    EXPECT_FALSE(Physics2D::queriesStartInColliders());
    engine.destroy(obstacle);
    engine.destroy(beam);
    engine.destroy(impact);
    driver.step();
  }
}

TEST_F(Lasers, BeamKeepsItsLastLengthWhenTheObstacleLeavesAndIsCutByBodiesNotOnLayerX) {
  // The near face is at 6.5 - 0.5 = 6.
  GameObject* wall = box("Wall", {6.5f, 0}, {1, 4});
  GameObject* beam = laser({0, 0}, 0);
  driver.step(2);
  ASSERT_NEAR(line(beam).getPosition(1).x, 6, 1e-4f);

  GameObject* ghost = box("Ghost", {2.5f, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  ghost->layer = engine.layers().nameToLayer("layerX");
  // A negative index would mean that the name was not found, and the ghost would then not be on
  // the layer under test.
  ASSERT_GE(ghost->layer, 0);
  driver.step(2);
  // The ghost's near face is at 2, so a beam that saw it would have shrunk to 2.
  EXPECT_NEAR(line(beam).getPosition(1).x, 6, 1e-4f);  // not seen

  GameObject* crate = box("Crate", {4.5f, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  driver.step(2);
  EXPECT_NEAR(line(beam).getPosition(1).x, 4, 1e-4f);
  EXPECT_NEAR(edge(beam).points[1].x, 4.1f, 1e-4f);

  // The ghost still stands across the beam after this, so the unchanged length also shows that it
  // is still ignored.
  engine.destroy(crate);
  engine.destroy(wall);
  driver.step(3);
  EXPECT_NEAR(line(beam).getPosition(1).x, 4, 1e-4f);  // nothing hit: the last length stays
  EXPECT_NEAR(edge(beam).points[1].x, 4.1f, 1e-4f);
  EXPECT_NEAR(impact->transform().position().x, 4, 1e-4f);
}

TEST_F(Lasers, BeamReachesObstaclesFarAwayButNotBeyondTheFixedCastLength) {
  // The near faces are at 899 and 1099, so the cast must end somewhere between them. The second
  // beam runs at y = 50, clear of the first obstacle, which covers y from -20 to 20.
  box("Far", {900, 0}, {2, 40});
  GameObject* beam = laser({0, 0}, 0);
  driver.step(2);
  EXPECT_NEAR(line(beam).getPosition(1).x, 899, 1e-2f);
  GameObject* beyond = laser({0, 50}, 0);
  box("Beyond", {1100, 50}, {2, 40});
  driver.step(2);
  EXPECT_EQ(line(beyond).getPosition(1).x, 1);  // as set in the scene
}

TEST(LaserMask, LeavesOutLayerXAndLayer31WhenThereIsNoSuchLayer) {
  struct Case {
    const char* assets;
    int expected;
  };
  const int layerX = [] {
    HeadlessDriver d(objects_test::gameAssetsConfig());
    return d.engine().layers().nameToLayer("layerX");
  }();
  ASSERT_GE(layerX, 0);
  // The engine's own test fixtures name no "layerX".
  for (const Case c : {Case{BRINDLE_SOURCE_ASSETS, static_cast<int>(~(1u << layerX))},
                       Case{BRINDLE_TEST_FIXTURES, static_cast<int>(~(1u << 31))}}) {
    EngineConfig config = objects_test::gameAssetsConfig();
    config.assetsDir = c.assets;
    HeadlessDriver driver(config);
    auto* beam = driver.engine().createObject("Laser")->addComponent<LaserSize>();
    beam->layerMask = 12345;  // an editor value is overwritten
    driver.step();
    EXPECT_EQ(beam->layerMask, c.expected) << c.assets;
  }
}

TEST_F(Lasers, SwitchTurnsTheLaserOffAtOnceThenOnAndOffEveryPeriod) {
  GameObject* beam = laser({0, 0}, 0);
  auto* timetable = engine.createObject("Switch")->addComponent<DeactivateLaser>();
  timetable->laser = beam;
  timetable->startTime = 0;
  timetable->isLaserActive = true;
  driver.step();
  const double started = now();
  EXPECT_FALSE(beam->activeSelf());
  // The beam is off after the first frame, so the record starts from false. With no period set
  // here, the default gives changes at 3 and 6, and the 7 s window closes before the one at 9.
  std::vector<double> changes;
  bool last = false;
  while (now() - started < 7) {
    driver.step();
    if (beam->activeSelf() != last) changes.push_back(now() - started);
    last = beam->activeSelf();
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0], 3, HeadlessDriver::kFrameTime + 1e-6);
  EXPECT_NEAR(changes[1], 6, HeadlessDriver::kFrameTime + 1e-6);
  EXPECT_FALSE(timetable->isLaserActive);
}

class Lever : public Lasers {
 protected:
  GameObject* makeLever(const char* setting, GameObject* door) {
    // The area lies 5 below the beams at y = 0, and bodies are dropped from y = -3.5, so they fall
    // into the lever without crossing a beam.
    GameObject* o = area("Lever", {0, -5}, {1, 1});
    // The animator reads its controller when it wakes, as it does when loaded from a file.
    o->setActive(false);
    o->addComponent<Animator>()->controller = "Lever";
    engine.createObject("Handle", o);
    auto* button = o->addComponent<LaserButton>();
    button->door = door;
    button->objectToDisapear = setting;
    o->setActive(true);
    return o;
  }
  // A body that falls into the lever's area.
  GameObject* dropOnto(GameObject* lever, const char* name) {
    Vec2 at = lever->transform().position().xy();
    return box(name, {at.x, at.y + 1.5f}, {0.3f, 0.3f}, RigidbodyType2D::Dynamic);
  }
};

TEST_F(Lever, AnyBodyPullsItOnceAndTheBeamNarrowsLinearlyToNothingInOneSecond) {
  GameObject* beam = laser({0, 0}, 0);
  // The beam is destroyed during the test, so its end is watched through a Ref, which turns false
  // then. The raw pointer must not be used after that.
  const Ref<GameObject> beamAlive = beam;
  GameObject* lever = makeLever("Laser", beam);
  auto* button = lever->getComponent<LaserButton>();
  driver.step();
  dropOnto(lever, "Stone");  // not the creature: any body pulls the lever
  ASSERT_TRUE(stepUntil([&] { return !button->isObstacleActive; }, 2));
  const double pulled = now();
  EXPECT_TRUE(lever->getComponent<Animator>()->isPlaying("Lever"));
  const float w0 = 0.2f;
  EXPECT_FLOAT_EQ(line(beam).widthAt(0), w0);
  driver.step(30);
  const double elapsed = now() - pulled;
  // The width falls in a straight line: 0.5 s after the pull it is 0.2 * 0.5 = 0.1.
  EXPECT_NEAR(line(beam).widthAt(0), w0 * (1 - elapsed), 0.01f);
  EXPECT_FLOAT_EQ(line(beam).widthAt(0), line(beam).widthAt(1));  // constant along the beam
  EXPECT_TRUE(beam->getComponent<EdgeCollider2D>()->enabled());
  ASSERT_TRUE(stepUntil([&] { return !beamAlive; }, 1));
  // The pull and the removal are each seen only after a step, hence two frames of tolerance.
  EXPECT_NEAR(now() - pulled, 1, 2 * HeadlessDriver::kFrameTime + 1e-6);

  // A second body later does nothing more.
  engine.log().clear();
  dropOnto(lever, "Second");
  driver.stepSeconds(1);
  EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(Lever, OtherSettingsOnlyLogAndUseTheLeverUp) {
  struct Case {
    const char* setting;
    const char* line;
  };
  // The last setting differs from the working "Laser" only in its capital letter and still ends in
  // the error line, so the match is case-sensitive.
  for (const Case c :
       {Case{"BlockToMove", "Lever Script: BlockToMove"}, Case{"Enemy", "Lever Script: Enemy"},
        Case{"", "Error in Lever Script, DisapearObject"}, Case{"laser", "Error in Lever Script, DisapearObject"}}) {
    SCOPED_TRACE(c.setting);
    engine.log().clear();
    GameObject* beam = laser({0, 0}, 0);
    GameObject* lever = makeLever(c.setting, beam);
    driver.step();
    GameObject* first = dropOnto(lever, "First");
    driver.stepSeconds(1.5);
    GameObject* second = dropOnto(lever, "Second");
    driver.stepSeconds(1.5);
    // Two bodies fell in but the line appears once: even a setting that does nothing to the beam
    // uses the lever up.
    EXPECT_EQ(std::count(engine.log().lines().begin(), engine.log().lines().end(), std::string(c.line)), 1);
    EXPECT_FALSE(lever->getComponent<LaserButton>()->isObstacleActive);
    EXPECT_FALSE(beam->isDestroyed());
    EXPECT_FLOAT_EQ(line(beam).widthAt(0), 0.2f);
    for (GameObject* o : {beam, lever, first, second, impact}) engine.destroy(o);
    driver.step();
  }
}

TEST_F(Lever, LeverAndTimedSwitchOnOneLaser) {
  GameObject* beam = laser({0, 0}, 0);
  const Ref<GameObject> beamAlive = beam;
  auto* timetable = engine.createObject("Switch")->addComponent<DeactivateLaser>();
  timetable->laser = beam;
  timetable->startTime = 0.5f;
  timetable->deactivateTime = 0.5f;
  timetable->isLaserActive = true;
  GameObject* lever = makeLever("Laser", beam);
  driver.step();
  dropOnto(lever, "Stone");
  // The beam goes on narrowing while the switch has it off, and is gone after 1 s.
  ASSERT_TRUE(stepUntil([&] { return !beamAlive; }, 3));
  // The switch keeps its timetable with nothing left to switch.
  int flips = 0;
  for (bool last = timetable->isLaserActive; now() < 5; last = timetable->isLaserActive) {
    driver.step();
    if (timetable->isLaserActive != last) ++flips;
  }
  EXPECT_GE(flips, 5);
}

// A creature that has rested long enough for its body to sleep dies as surely as one that
// has just landed when the timetable switches a beam on across it.
TEST_F(Lasers, SwitchedOnAcrossACreatureTheBeamKillsItAwakeOrResting) {
  for (const double rested : {0.1, 1.5}) {
    SCOPED_TRACE(rested);
    // The ground's top is at -0.5, exactly under the creature's 1x1 box, so it rests from the
    // start and the start time sets how long it has lain still.
    GameObject* ground = box("Ground", {0, -1}, {20, 1});
    GameObject* player = creature({3, 0});
    GameObject* beam = laser({0, 0}, 0);
    beam->tag = "Enemy";
    beam->setActive(false);
    auto* timetable = engine.createObject("Switch")->addComponent<DeactivateLaser>();
    timetable->laser = beam;
    timetable->startTime = static_cast<float>(rested);
    // Long enough that the beam does not go off again during the 0.2 s in which the creature must
    // die.
    timetable->deactivateTime = 5;
    auto* body = player->getComponent<brindle::PlayerCollider>();
    ASSERT_TRUE(stepUntil([&] { return beam->activeSelf(); }, 2));
    // Rules out a death from some other cause before the beam could act.
    ASSERT_FALSE(body->dead);
    EXPECT_TRUE(stepUntil([&] { return body->dead; }, 0.2));
    for (GameObject* o : {ground, player, beam, impact, &timetable->gameObject()}) engine.destroy(o);
    driver.step();
  }
}

}  // namespace

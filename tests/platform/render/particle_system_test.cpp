/*
 * Runs particle systems in a headless engine and checks how many particles they emit, how those
 * move, age and take their colour, and how they are drawn. Tests set a system's fields right after
 * creating it and before the first step, then advance time and read the living particles. Counts
 * equal emissions as long as the run is shorter than the particle lifetime, which the fixture sets
 * to 10 seconds.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/physics_2d.h"
#include "render_test_support.h"

namespace {

class Particles : public ::testing::Test {
 protected:
  eng::ParticleSystem* make(float rate, std::vector<eng::ParticleBurst> bursts = {}) {
    // The component joins an object that is already active, so a burst at time 0 must still wait
    // for the first step to use the values assigned below.
    auto* ps = engine.createObject("Particles")->addComponent<eng::ParticleSystem>();
    ps->rateOverTime = rate;
    ps->bursts = std::move(bursts);
    ps->startLifetime = 10;
    return ps;
  }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
};

TEST_F(Particles, BurstsGoOffWhenTheCycleReachesThemAndTheRateAddsSteadily) {
  struct Case {
    float rate;
    std::vector<eng::ParticleBurst> bursts;
    double seconds;
    int expected;
  };
  // A count is bursts reached plus rate times seconds: the last case gives 4 + 30 * 0.5 = 19. The
  // pair at 0.4 and 0.6 s lies on either side of the burst at 0.5. The margin of one allows for
  // frame boundaries.
  for (const Case& c : {Case{0, {{0, 7}}, 1.0 / 60, 7}, Case{0, {{0, 7}, {0.5f, 3}}, 0.4, 7},
                        Case{0, {{0, 7}, {0.5f, 3}}, 0.6, 10}, Case{10, {}, 0.5, 5}, Case{30, {{0, 4}}, 0.5, 19}}) {
    auto* ps = make(c.rate, c.bursts);
    ps->duration = 1;
    driver.stepSeconds(c.seconds);
    EXPECT_NEAR(ps->particleCount(), c.expected, 1) << "rate " << c.rate << " after " << c.seconds << " s";
    engine.destroy(&ps->gameObject());
    driver.step();
  }
}

TEST_F(Particles, ALoopingSystemRepeatsItsBurstsAndAOneShotStops) {
  auto* looping = make(0, {{0, 5}});
  looping->duration = 0.5f;
  auto* once = make(0, {{0, 5}});
  once->duration = 0.5f;
  once->looping = false;
  driver.stepSeconds(1.2);
  EXPECT_EQ(looping->particleCount(), 15);  // at 0, 0.5 and 1.0
  EXPECT_EQ(once->particleCount(), 5);
  EXPECT_FALSE(once->isPlaying());
  // Emission has ended, but the five particles live for 10 seconds, so the system still counts as
  // alive.
  EXPECT_TRUE(once->isAlive());
}

TEST_F(Particles, ParticlesFlyAtTheirSpeedFallUnderGravityAndDieAtTheirLifetime) {
  auto* ps = make(0, {{0, 1}});
  ps->spreadAngle = 0;  // straight up the object's axis
  ps->startSpeed = 3;
  ps->gravityModifier = 2;
  ps->startLifetime = 0.5f;
  ps->transform().setPosition({1, 2});
  driver.step();
  ASSERT_EQ(ps->particleCount(), 1);
  driver.stepSeconds(0.25);
  const eng::Particle& p = ps->particles().front();
  EXPECT_NEAR(p.position.x, 1, 1e-4);
  // The expected speed uses the particle's own age, not the time stepped, so it holds whichever
  // part of a frame the particle was born in.
  EXPECT_NEAR(p.velocity.y, 3 + eng::Physics2D::gravity().y * 2 * p.age, 1e-3);
  EXPECT_GT(p.position.y, 2);
  // This brings the time past the lifetime of 0.5 s, so the only particle must be gone.
  driver.stepSeconds(0.3);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, TheStartColourComesFromTheGradientAtTheBirthPointOfTheCycle) {
  auto* ps = make(0, {{0, 1}, {0.9f, 1}});
  ps->duration = 1;
  // Colour runs from red to blue and alpha from 1 to 0 over the cycle. A birth at 0.9 gives blue
  // near 0.9 and alpha near 0.1, which the bounds below bracket.
  ps->startColor = eng::Gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
  driver.stepSeconds(0.95);
  ASSERT_EQ(ps->particleCount(), 2);
  eng::Color first = ps->particles()[0].startColor, late = ps->particles()[1].startColor;
  EXPECT_GT(first.r, 0.95f);
  EXPECT_GT(first.a, 0.95f);
  EXPECT_GT(late.b, 0.85f);
  EXPECT_LT(late.a, 0.15f);
}

TEST_F(Particles, StopEndsEmissionButLetsTheLivingFinishAndPlayOnAwakeCanBeOff) {
  auto* ps = make(60);
  driver.stepSeconds(0.5);
  int alive = ps->particleCount();
  EXPECT_GT(alive, 20);
  ps->stop();
  driver.stepSeconds(0.5);
  // An equal count shows both that nothing new was emitted and that stopping removed nothing.
  EXPECT_EQ(ps->particleCount(), alive);
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0);

  auto* o = engine.createObject("Idle");
  // The object is inactive while playOnAwake is cleared, since activating it is what would start
  // the system.
  o->setActive(false);
  auto* idle = o->addComponent<eng::ParticleSystem>();
  idle->playOnAwake = false;
  o->setActive(true);
  driver.stepSeconds(0.5);
  EXPECT_EQ(idle->particleCount(), 0);
  EXPECT_TRUE(engine.callOperation(*idle, "Emit", 3));
  // Emit adds its particles at once, with no step, even on a system that was never started.
  EXPECT_EQ(idle->particleCount(), 3);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticlesAndTwoSystemsDoNotEmitInStep) {
  auto run = [](const char* name) {
    // Every run has its own engine, so the object's name is the only thing that differs between
    // the two calls compared last.
    eng::HeadlessDriver d{core_test::quietConfig()};
    auto* ps = d.engine().createObject(name)->addComponent<eng::ParticleSystem>();
    ps->rateOverTime = 50;
    d.stepSeconds(0.5);
    std::vector<float> xs;
    for (const auto& p : ps->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run("P"), run("P"));
  EXPECT_NE(run("P"), run("Q"));
}

class ParticlePicture : public render_test::PictureTest {};

TEST_F(ParticlePicture, ParticlesAreDrawnAsSquaresOfTheirSizeAndColour) {
  auto* ps = engine.createObject("P")->addComponent<eng::ParticleSystem>();
  ps->rateOverTime = 0;
  ps->startSpeed = 0;
  ps->startSize = 2;
  ps->bursts = {{0, 1}};
  ps->startColor = eng::Gradient::constant({1, 0, 0, 1});
  auto picture = frame();
  // A size of 2 units at 10 pixels per unit is a square of 20 pixels a side.
  EXPECT_EQ(count(*picture, isRed), 20 * 20);
}

}  // namespace

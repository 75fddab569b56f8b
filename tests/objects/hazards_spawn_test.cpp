/*
 * Runs two kinds of spawner in a headless engine and checks when their copies appear, and where.
 * The fixture's tests set up a template and a spawner, call startFrame() to run one frame and fix
 * the zero of time, then let growthTimes() step the engine and record each rise in a count. The
 * random case builds a fresh driver for each seed and gathers the delays and periods it sees, so
 * that the two sets can be compared with the full expected ranges.
 */
#include <set>
#include <vector>

#include "object_world.h"
#include "objects/hazards/falling_spike_ball.h"
#include "objects/hazards/spike_ball.h"
#include "objects/hazards/spike_spawn_point.h"

using namespace eng;
using brindle::FallingSpikeBall;
using brindle::SpikeBall;
using brindle::SpikeSpawnPoint;

namespace {

// A spawn is noticed only after a whole step, so a measured time may be off by one frame.
constexpr double kFrame = HeadlessDriver::kFrameTime;

class Spawning : public objects_test::ObjectWorld {
 protected:
  // A template that is a plain scene object, far from everything.
  GameObject* ballTemplate() {
    GameObject* t = engine.createObject("Ball");
    t->transform().setPosition({100, 100});
    t->addComponent<SpikeBall>();
    return t;
  }
  // Game times, counted from the frame in which the spawners started, at which the count
  // grew, over the given time.
  template <class Count>
  std::vector<double> growthTimes(Count count, double seconds) {
    // Two objects that appear in one frame give a single entry. The last count also follows a
    // drop, so a later rise back is recorded again.
    std::vector<double> times;
    std::size_t last = count();
    while (now() - startedAt < seconds) {
      driver.step();
      std::size_t n = count();
      if (n > last) times.push_back(now() - startedAt);
      last = n;
    }
    return times;
  }
  // Call this after the setup and before growthTimes(), which measures from startedAt.
  void startFrame() {
    driver.step();
    startedAt = now();
  }
  double startedAt = 0;
};

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kFrame + 1e-6) << i;
}

TEST_F(Spawning, FallingSpikeSourceSpawnsAt1And4And7SecondsWhereItStoodAtSceneStart) {
  GameObject* source = engine.createObject("Source");
  source->transform().setPosition({2, 5, 1});
  auto* spawner = source->addComponent<FallingSpikeBall>();
  spawner->spikeBall = ballTemplate();
  startFrame();
  source->transform().setPosition({-8, 0});  // moving the source does not move the spawn point

  // The template carries a SpikeBall too, so it is taken off the count. The 7.5 s window ends
  // between the spawn at 7 and the one that would follow at 10.
  auto balls = [&] { return engine.findObjectsOfType<SpikeBall>().size() - 1; };
  expectTimes(growthTimes(balls, 7.5), {1, 4, 7});
  auto all = engine.findObjectsOfType<SpikeBall>();
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->transform().position(), (Vec3{2, 5, 1}));
    EXPECT_EQ(all[i]->transform().parent(), nullptr);
    EXPECT_EQ(all[i]->transform().rotation(), 0);
  }
}

TEST_F(Spawning, SpawnPointWithFixedTimeSpawnsChildrenAt2And4And6Seconds) {
  GameObject* point = engine.createObject("Point");
  point->transform().setPosition({3, 3});
  point->transform().setRotation(90);
  GameObject* spike = ballTemplate();
  // The point stands at {3, 3} and is turned by 90 degrees, so finding these same local values on
  // the child shows that they are applied relative to the point.
  spike->transform().setLocalPosition({0.5f, -1, 0});
  spike->transform().setLocalRotation(10);
  point->addComponent<SpikeSpawnPoint>()->fallingSpike = spike;
  startFrame();

  auto children = [&] { return static_cast<std::size_t>(point->transform().childCount()); };
  expectTimes(growthTimes(children, 6.5), {2, 4, 6});
  GameObject* first = point->transform().child(0);
  EXPECT_EQ(first->transform().localPosition(), (Vec3{0.5f, -1, 0}));
  EXPECT_EQ(first->transform().localRotation(), 10);
}

// Over many seeds: the first delay is drawn from exactly {1, 2, 3} and the period from
// exactly {3, 4, 5}, and the period stays the same between spawns.
TEST(SpawnPointRandom, DrawsWholeSecondsAndKeepsThePeriodForItsLife) {
  std::set<int> firsts, periods;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    EngineConfig config = objects_test::gameAssetsConfig();
    config.seed = seed;
    HeadlessDriver driver(config);
    Engine& engine = driver.engine();
    GameObject* spike = engine.createObject("Spike");
    GameObject* point = engine.createObject("Point");
    auto* spawner = point->addComponent<SpikeSpawnPoint>();
    spawner->fallingSpike = spike;
    spawner->randomSpawnTime = true;
    spawner->spawnTime = 9;  // ignored when the times are random
    driver.step();
    const double startedAt = engine.time().time;
    std::vector<double> times;
    int last = 0;
    // The slowest draw, a delay of 3 and a period of 5, spawns at 3, 8 and 13, so 17 s gives at
    // least three times and two intervals for each seed.
    while (engine.time().time - startedAt < 17) {
      driver.step();
      if (point->transform().childCount() > last) times.push_back(engine.time().time - startedAt);
      last = point->transform().childCount();
    }
    ASSERT_GE(times.size(), 3u) << "seed " << seed;
    // Rounding removes the frame of lateness: 1.02 becomes 1. The size check above must come
    // first, as two entries are read here.
    const int first = static_cast<int>(std::lround(times[0]));
    const int period = static_cast<int>(std::lround(times[1] - times[0]));
    EXPECT_NEAR(times[0], first, kFrame + 1e-6);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], period, kFrame + 1e-6);
    firsts.insert(first);
    periods.insert(period);
  }
  // Comparing whole sets fails both for a value outside the range and for one that no seed
  // produced.
  EXPECT_EQ(firsts, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(periods, (std::set<int>{3, 4, 5}));
}

}  // namespace

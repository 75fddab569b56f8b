// The cost of running physics through the engine against a plain Box2D loop over the
// same world: 10, 50, 100 and 400 dynamic bodies falling onto static ground through a few
// trigger areas, every contact reported (to components, or to a counting listener). Real
// levels have a handful of bodies, where the engine's own fixed cost a step shows; at 400
// the solver's work hides it. Prints the ratio engine / plain, that fixed cost, and the
// heap allocations of a steady-state frame.
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "bench_support.h"
#include "platform/core/headless_driver.h"
#include "platform/core/kind_registry.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

constexpr int kTriggers = 8;
constexpr int kSteps = 250;  // 5 s of game time: the fall, the pile-up and the rest
constexpr float kStep = 0.02f;
// The engine's defaults for a collider and a body, given to the plain world too, so that both
// worlds are the same and Box2D does the same work in each.
constexpr float kFriction = 0.4f;
constexpr float kMass = 1;

// Where body i starts: a loose grid above the ground, alternately boxes and circles.
b2Vec2 startOf(int i) { return {-20.0f + static_cast<float>(i % 40), 2.0f + 1.2f * static_cast<float>(i / 40)}; }
b2Vec2 triggerAt(int i) { return {-18.0f + 5.0f * static_cast<float>(i), 6.0f}; }

struct CountingListener : b2ContactListener {
  long reports = 0;
  void BeginContact(b2Contact*) override { ++reports; }
  void EndContact(b2Contact*) override { ++reports; }
};

struct PlainWorld {
  b2World world{b2Vec2(0, -9.81f)};
  CountingListener listener;
  explicit PlainWorld(int bodies) {
    world.SetContactListener(&listener);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(30, 0.5f);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    groundFixture.friction = kFriction;
    ground->CreateFixture(&groundFixture);
    for (int i = 0; i < kTriggers; ++i) {
      b2BodyDef def;
      def.position = triggerAt(i);
      b2PolygonShape box;
      box.SetAsBox(1, 1);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.isSensor = true;
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < bodies; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = startOf(i);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.4f, 0.4f);
      b2CircleShape circle;
      circle.m_radius = 0.4f;
      b2FixtureDef fixture;
      fixture.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &box;
      fixture.density = 1;
      fixture.friction = kFriction;
      body->CreateFixture(&fixture);
      // The engine's bodies weigh their mass whatever their size: scale the mass the shape gives.
      b2MassData mass;
      body->GetMassData(&mass);
      mass.I *= kMass / mass.mass;
      mass.mass = kMass;
      body->SetMassData(&mass);
    }
    step();  // the first step is set-up in the engine's world, so here too
  }
  void step() { world.Step(kStep, 8, 3); }
};

struct ContactCounter : eng::Component {
  static inline long reports = 0;
  void OnCollisionEnter2D(const eng::Collision2D&) override { ++reports; }
  void OnCollisionExit2D(const eng::Collision2D&) override { ++reports; }
  void OnTriggerEnter2D(eng::Collider2D&) override { ++reports; }
  void OnTriggerExit2D(eng::Collider2D&) override { ++reports; }
};
// Registered like the game's components, so the frame knows it has no Update to call.
ENG_KIND(ContactCounter) {}

eng::EngineConfig quiet() {
  eng::EngineConfig config;
  config.logToStderr = false;
  config.assetsDir = BRINDLE_SOURCE_ASSETS;
  return config;
}

struct EngineWorld {
  eng::HeadlessDriver driver{quiet()};
  explicit EngineWorld(int bodies) {
    eng::Engine& e = driver.engine();
    auto* ground = e.createObject("ground");
    ground->addComponent<eng::BoxCollider2D>()->size = {60, 1};
    for (int i = 0; i < kTriggers; ++i) {
      auto* area = e.createObject("area");
      area->transform().setPosition({triggerAt(i).x, triggerAt(i).y});
      auto* c = area->addComponent<eng::BoxCollider2D>();
      c->size = {2, 2};
      c->isTrigger = true;
      area->addComponent<ContactCounter>();
    }
    for (int i = 0; i < bodies; ++i) {
      auto* o = e.createObject("body");
      o->transform().setPosition({startOf(i).x, startOf(i).y});
      o->addComponent<eng::Rigidbody2D>();
      if (i % 2)
        o->addComponent<eng::CircleCollider2D>()->radius = 0.4f;
      else
        o->addComponent<eng::BoxCollider2D>()->size = {0.8f, 0.8f};
      o->addComponent<ContactCounter>();
    }
    // Starts the components; the engine makes the Box2D bodies' fixtures at its first step,
    // as it does for objects added during play: that step is set-up, as in the plain world.
    step();
  }
  // One frame of one fixed step.
  void step() { driver.engine().runFrame(kStep); }
};

// One run of the fall for each world in turn, so that both see the same load of the
// machine: the ratio of each pair, and its median over the pairs, hold when the load
// changes during the run. The timed part is the steps only, on this thread's clock.
struct PairResult {
  double ratio = 0;        // median of engine / plain over the pairs
  double plainMs = 0;      // median run of the plain loop
  double engineMs = 0;     // median run through the engine
  double fixedCostUs = 0;  // median of (engine - plain) per step
  int pairs = 0;
};

template <class World>
double runFall(int bodies) {
  auto world = std::make_unique<World>(bodies);
  return bench_support::timeOnce([&] {
    for (int i = 0; i < kSteps; ++i) world->step();
  });
}

PairResult interleaved(int bodies, double budgetSeconds) {
  std::vector<double> ratios, plains, engines, extras;
  double spent = 0;
  while (spent < budgetSeconds || ratios.size() < 9) {
    double plain = runFall<PlainWorld>(bodies);
    double engine = runFall<EngineWorld>(bodies);
    spent += plain + engine;
    ratios.push_back(engine / plain);
    plains.push_back(plain);
    engines.push_back(engine);
    extras.push_back((engine - plain) / kSteps);
  }
  PairResult r;
  r.ratio = bench_support::median(ratios);
  r.plainMs = bench_support::median(plains) * 1e3;
  r.engineMs = bench_support::median(engines) * 1e3;
  r.fixedCostUs = bench_support::median(extras) * 1e6;
  r.pairs = static_cast<int>(ratios.size());
  return r;
}

// Heap allocations per frame once the pile has come to rest and reports have settled.
double allocationsPerSteadyFrame() {
  EngineWorld world(400);
  for (int i = 0; i < 2 * kSteps; ++i) world.step();
  constexpr int kFrames = 200;
  long before = bench_support::allocationCount();
  for (int i = 0; i < kFrames; ++i) world.step();
  return static_cast<double>(bench_support::allocationCount() - before) / kFrames;
}

}  // namespace

// With body counts on the command line, times only those (for a profiler: `engine_overhead 50`).
int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  const bool fullRun = counts.empty();
  if (fullRun) counts = {10, 50, 100, 400};
  std::printf(
      "A fall of N bodies onto ground through %d trigger areas, %d steps a run, each run through the\n"
      "engine paired with the same run as a plain Box2D loop (median of the pairs; processor time)\n",
      kTriggers, kSteps);
  std::printf("%s at the start\n", bench_support::machineLoad().c_str());
  std::printf("%7s %6s %10s %11s %7s %22s\n", "bodies", "pairs", "plain ms", "engine ms", "ratio",
              "engine cost a step us");
  for (int bodies : counts) {
    PairResult r = interleaved(bodies, bodies >= 100 ? 4.0 : 2.0);
    const char* goal = bodies == 50 ? "(goal at most 1.15)" : (bodies == 400 ? "(goal at most 1.10)" : "");
    std::printf("%7d %6d %10.3f %11.3f %7.3f %22.2f  %s\n", bodies, r.pairs, r.plainMs, r.engineMs, r.ratio,
                r.fixedCostUs, goal);
  }
  std::printf("%s at the end\n", bench_support::machineLoad().c_str());
  if (fullRun)
    std::printf("heap allocations per steady-state frame (400 bodies): %.2f (goal 0)\n", allocationsPerSteadyFrame());
  return 0;
}

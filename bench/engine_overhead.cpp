// The cost of running physics through the engine against a plain Box2D loop over the
// same world: several hundred dynamic bodies falling onto static ground through a few
// trigger areas, every contact reported (to components, or to a counting listener).
// Prints the ratio engine / plain and the heap allocations of a steady-state frame.
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "allocation_counter.h"
#include "platform/core/headless_driver.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

constexpr int kBodies = 400;
constexpr int kTriggers = 8;
constexpr int kSteps = 250;  // 5 s of game time: the fall, the pile-up and the rest
constexpr float kStep = 0.02f;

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
  PlainWorld() {
    world.SetContactListener(&listener);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(30, 0.5f);
    ground->CreateFixture(&groundShape, 0);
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
    for (int i = 0; i < kBodies; ++i) {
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
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
    }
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

eng::EngineConfig quiet() {
  eng::EngineConfig config;
  config.logToStderr = false;
  config.assetsDir = BRINDLE_SOURCE_ASSETS;
  return config;
}

struct EngineWorld {
  eng::HeadlessDriver driver{quiet()};
  EngineWorld() {
    eng::Engine& e = driver.engine();
    auto* ground = e.createObject("ground");
    ground->AddComponent<eng::BoxCollider2D>()->size = {60, 1};
    for (int i = 0; i < kTriggers; ++i) {
      auto* area = e.createObject("area");
      area->transform().setPosition({triggerAt(i).x, triggerAt(i).y});
      auto* c = area->AddComponent<eng::BoxCollider2D>();
      c->size = {2, 2};
      c->isTrigger = true;
      area->AddComponent<ContactCounter>();
    }
    for (int i = 0; i < kBodies; ++i) {
      auto* o = e.createObject("body");
      o->transform().setPosition({startOf(i).x, startOf(i).y});
      o->AddComponent<eng::Rigidbody2D>();
      if (i % 2) o->AddComponent<eng::CircleCollider2D>()->radius = 0.4f;
      else o->AddComponent<eng::BoxCollider2D>()->size = {0.8f, 0.8f};
      o->AddComponent<ContactCounter>();
    }
    driver.step(1);  // starts; the first fixed step happens in the timed loop
  }
  // One frame of one fixed step.
  void step() { driver.engine().runFrame(kStep); }
};

double plainSeconds = 0, engineSeconds = 0;
long plainRuns = 0, engineRuns = 0;

template <class World>
void runFall(benchmark::State& state, double& total, long& runs) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) world->step();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

void BM_PlainBox2D(benchmark::State& state) { runFall<PlainWorld>(state, plainSeconds, plainRuns); }
void BM_Engine(benchmark::State& state) { runFall<EngineWorld>(state, engineSeconds, engineRuns); }
BENCHMARK(BM_PlainBox2D)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Engine)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Heap allocations per frame once the pile has come to rest and reports have settled.
double allocationsPerSteadyFrame() {
  EngineWorld world;
  for (int i = 0; i < 2 * kSteps; ++i) world.step();
  constexpr int kFrames = 200;
  long before = bench_support::allocationCount();
  for (int i = 0; i < kFrames; ++i) world.step();
  return static_cast<double>(bench_support::allocationCount() - before) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (plainRuns > 0 && engineRuns > 0) {
    double plain = plainSeconds / static_cast<double>(plainRuns);
    double engine = engineSeconds / static_cast<double>(engineRuns);
    std::printf("%d bodies, %d trigger areas, %d steps a run\n", kBodies, kTriggers, kSteps);
    std::printf("plain Box2D: %.3f ms a run, engine: %.3f ms a run\n", plain * 1e3, engine * 1e3);
    std::printf("ratio engine/plain: %.3f (goal at most 1.25)\n", engine / plain);
  }
  std::printf("heap allocations per steady-state frame: %.2f (goal 0)\n", allocationsPerSteadyFrame());
  return 0;
}

// A chain of 64 objects, each the only child of the one before (the deepest nesting a scene
// file may hold), turning as one under a kinematic body: every link has a collider and a
// component that reads its world position each frame, as renderers do. The frame time must
// stay well under a millisecond: world transforms cost one walk up the tree, not a power
// of its depth.
#include <benchmark/benchmark.h>

#include "platform/core/headless_driver.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

constexpr int kDepth = 64;

struct PositionReader : eng::Component {
  static inline float sink = 0;
  void Update() override { sink += transform().position().x + transform().rotation() + transform().lossyScale().y; }
};

void NestedChainFrame(benchmark::State& state) {
  eng::EngineConfig config;
  config.logToStderr = false;
  config.assetsDir = BRINDLE_SOURCE_ASSETS;
  eng::HeadlessDriver driver(config);
  eng::Engine& engine = driver.engine();
  eng::GameObject* link = engine.createObject("Link");
  auto* body = link->addComponent<eng::Rigidbody2D>();
  body->bodyType = eng::RigidbodyType2D::Kinematic;
  body->setAngularVelocity(30);
  for (int i = 0; i < kDepth; ++i) {
    if (i > 0) {
      link = engine.createObject("Link", link);
      link->transform().setLocalPosition({0.5f, 0, 0});
      link->transform().setLocalRotation(1);
    }
    link->addComponent<eng::BoxCollider2D>()->size = {0.2f, 0.2f};
    link->addComponent<PositionReader>();
  }
  driver.step(10);
  for (auto _ : state) driver.step();
  state.counters["depth"] = kDepth;
}

}  // namespace

BENCHMARK(NestedChainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

#pragma once
// A headless world for the level objects' tests: the game's own assets (prefabs, layers,
// animators), a quiet log, and small builders for bodies, areas and the creature.
#include <gtest/gtest.h>

#include <string>

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace objects_test {

inline eng::EngineConfig gameAssetsConfig() {
  eng::EngineConfig c;
  c.logToStderr = false;
  c.assetsDir = BRINDLE_SOURCE_ASSETS;
  return c;
}

class ObjectWorld : public ::testing::Test {
 protected:
  eng::HeadlessDriver driver{gameAssetsConfig()};
  eng::Engine& engine = driver.engine();

  // A box collider, with a body of the given type unless withBody is false.
  eng::GameObject* box(const char* name, eng::Vec2 at, eng::Vec2 size = {1, 1},
                       eng::RigidbodyType2D type = eng::RigidbodyType2D::Static, bool withBody = true) {
    eng::GameObject* o = engine.createObject(name);
    o->transform().setPosition(at);
    if (withBody) {
      auto* body = o->addComponent<eng::Rigidbody2D>();
      body->bodyType = type;
      if (type != eng::RigidbodyType2D::Dynamic) body->gravityScale = 0;
    }
    o->addComponent<eng::BoxCollider2D>()->size = size;
    return o;
  }
  // A trigger area with no body of its own.
  eng::GameObject* area(const char* name, eng::Vec2 at, eng::Vec2 size, const char* tag = "Untagged") {
    eng::GameObject* o = box(name, at, size, eng::RigidbodyType2D::Static, false);
    o->getComponent<eng::BoxCollider2D>()->isTrigger = true;
    o->tag = tag;
    return o;
  }
  // The creature as the level builds it: a dynamic 1×1 body tagged "Player" with its shot
  // control and its body component.
  eng::GameObject* creature(eng::Vec2 at) {
    eng::GameObject* o = box("Player", at, {1, 1}, eng::RigidbodyType2D::Dynamic);
    o->tag = "Player";
    o->getComponent<eng::Rigidbody2D>()->freezeRotation = true;
    auto* controller = o->addComponent<brindle::PlayerController>();
    auto* body = o->addComponent<brindle::PlayerCollider>();
    body->playerController = controller;
    body->player = o;
    return o;
  }
  eng::GameObject* prefab(const char* name) {
    eng::Result<eng::GameObject*> t = engine.prefabs().get(name);
    EXPECT_TRUE(t) << t.message();
    return t ? *t : nullptr;
  }
  // Steps one frame at a time until the condition holds or the time runs out; true if it held.
  template <class F>
  bool stepUntil(F condition, double seconds = 5) {
    const double end = engine.time().time + seconds;
    while (!condition()) {
      if (engine.time().time > end) return false;
      driver.step();
    }
    return true;
  }
  double now() { return engine.time().time; }
};

}  // namespace objects_test

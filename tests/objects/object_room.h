#pragma once
// A headless room for the level objects' tests: a creature with the level's own shot
// control and body, ground, blocks and trigger areas, built in code.
#include <gtest/gtest.h>

#include <cmath>

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace objects_test {

class ObjectRoom : public ::testing::Test {
 protected:
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();

  // The creature: tag "Player", a 1x1 box, the shot control and the body, and its flame
  // (tagged "PlayerFire", off) as a child.
  eng::GameObject* creature(eng::Vec2 at, float gravityScale = 1) {
    eng::GameObject* o = engine.createObject("Player");
    o->tag = "Player";
    o->transform().setPosition(at);
    o->addComponent<eng::SpriteRenderer>();
    auto* body = o->addComponent<eng::Rigidbody2D>();
    body->gravityScale = gravityScale;
    body->freezeRotation = true;
    o->addComponent<eng::BoxCollider2D>()->size = {1, 1};
    auto* controller = o->addComponent<brindle::PlayerController>();
    auto* collider = o->addComponent<brindle::PlayerCollider>();
    collider->playerController = controller;
    collider->player = o;
    eng::GameObject* fire = engine.createObject("PlayerFire", o);
    fire->tag = "PlayerFire";
    fire->setActive(false);
    return o;
  }

  // A box, solid or trigger; static unless `type` says otherwise.
  eng::GameObject* box(const char* name, eng::Vec2 at, eng::Vec2 size, bool trigger = false,
                       const char* tag = nullptr) {
    eng::GameObject* o = engine.createObject(name);
    if (tag) o->tag = tag;
    o->transform().setPosition(at);
    auto* sprite = o->addComponent<eng::SpriteRenderer>();
    sprite->size = size;
    auto* c = o->addComponent<eng::BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
  }

  static brindle::PlayerCollider& body(eng::GameObject* creature) {
    return *creature->getComponent<brindle::PlayerCollider>();
  }
  static eng::Rigidbody2D& rb(eng::GameObject* o) { return *o->getComponent<eng::Rigidbody2D>(); }
  static eng::GameObject* flameOf(eng::GameObject* creature) { return creature->transform().find("PlayerFire"); }

  // Steps frames until the condition holds; the game time it held at, or -1 after `limit` seconds.
  template <class Condition>
  double stepUntil(Condition condition, double limit = 10) {
    const double end = engine.time().time + limit;
    while (engine.time().time < end) {
      driver.step();
      if (condition()) return engine.time().time;
    }
    return -1;
  }
};

inline bool finite(eng::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace objects_test

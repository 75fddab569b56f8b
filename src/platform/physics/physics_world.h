#pragma once
// The 2D physics world over Box2D, owned by the engine.
#include <memory>

namespace eng {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One physics step, called by the engine after every fixed update of the step: moves
  // bodies that code moved, steps Box2D, writes the bodies back into their transforms,
  // then reports the contacts and trigger overlaps that began or ended.
  void step(float seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

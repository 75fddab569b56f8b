#include "platform/physics/physics_world.h"

namespace eng {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Engine&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}

}  // namespace eng

/*
 * Free functions that forward to the current engine's physics world, so settings made here last as
 * long as that world.
 */
#include "platform/physics/physics_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace eng::Physics2D {

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  // The world caps the distance at kUnlimitedDistance, so the default infinity becomes 1000.
  return Engine::current().physics().raycast(origin, direction, distance, layerMask);
}

bool queriesStartInColliders() { return Engine::current().physics().queriesStartInColliders(); }
void setQueriesStartInColliders(bool on) { Engine::current().physics().setQueriesStartInColliders(on); }

Vec2 gravity() { return Engine::current().physics().gravity(); }
void setGravity(Vec2 g) { Engine::current().physics().setGravity(g); }

int GetMask(std::initializer_list<std::string_view> layerNames) {
  int mask = 0;
  // Layers 0 and 2 give 1 | 4 = 5; a negative index is skipped, as it cannot be shifted by.
  for (std::string_view name : layerNames)
    if (int layer = Engine::current().layers().nameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

}  // namespace eng::Physics2D

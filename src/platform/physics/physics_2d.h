#pragma once
// Queries and global settings of the running engine's physics world.
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/physics/raycast_hit_2d.h"

namespace eng {

namespace Physics2D {

inline constexpr int kAllLayers = -1;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
// What "no length limit" means for a ray.
inline constexpr float kUnlimitedDistance = 1000;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The first solid (non-trigger) collider along the ray on a layer of the mask.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kDefaultRaycastLayers);

// Whether a query that starts inside a collider reports that collider (default true).
bool queriesStartInColliders();
void setQueriesStartInColliders(bool on);

Vec2 gravity();
void setGravity(Vec2 g);

// The mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> layerNames);

}  // namespace Physics2D

}  // namespace eng

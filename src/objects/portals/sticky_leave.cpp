/*
 * A tagged exit sets the body's gravity scale and clears the isSticky flag that StickyWall's
 * Update reads each frame.
 */
#include "objects/portals/sticky_leave.h"

#include "objects/portals/sticky_wall.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(StickyLeave) { k.field("negativeGravity", &StickyLeave::negativeGravity); }

void StickyLeave::Start() { stickyWall = eng::Engine::current().findObjectOfType<StickyWall>(); }

void StickyLeave::OnTriggerExit2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  // The scale is assigned, not restored: whatever the body had before is overwritten with 1 or
  // -0.5.
  if (auto* body = other.gameObject().getComponent<eng::Rigidbody2D>())
    body->gravityScale = negativeGravity ? kNegativeGravityScale : kGravityScale;
  if (stickyWall) stickyWall->isSticky = false;
}

}  // namespace brindle

/*
 * Enables portalCollider on a trigger exit, with no tag check; an unset reference is skipped.
 */
#include "objects/portals/portal_exit.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"

namespace brindle {

ENG_KIND(PortalExit) { k.field("portalCollider", &PortalExit::portalCollider); }

void PortalExit::OnTriggerExit2D(eng::Collider2D&) {
  if (portalCollider) portalCollider->setEnabled(true);
}

}  // namespace brindle

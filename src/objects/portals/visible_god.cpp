/*
 * Entry shows the sprite and raises fadeIn; Update then fades a colour copied at scene start.
 */
#include "objects/portals/visible_god.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace brindle {

ENG_KIND(VisibleGod) {
  k.field("god", &VisibleGod::god);
  k.field("fadeValue", &VisibleGod::fadeValue);
}

void VisibleGod::Start() {
  if (god) godColor = god->color;
}

void VisibleGod::OnTriggerEnter2D(eng::Collider2D&) {
  if (god) god->setEnabled(true);
  fadeIn = true;
}

void VisibleGod::Update() {
  if (!fadeIn || godColor.a >= 1 || !god) return;
  // At 0.5 a second, a 0.02 s frame adds 0.01; the cap at exactly 1 is what ends the fade above.
  godColor.a = std::min(1.0f, godColor.a + fadeValue * eng::Engine::current().time().deltaTime);
  god->color = godColor;
}

}  // namespace brindle

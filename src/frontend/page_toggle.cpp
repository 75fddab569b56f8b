/*
 * Flips the active state of the one object it refers to, or does nothing without one.
 */
#include "frontend/page_toggle.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace brindle {

void PageToggle::Toggle() {
  if (eng::GameObject* p = page.get()) p->setActive(!p->activeSelf());
}

ENG_KIND(PageToggle) {
  k.field("page", &PageToggle::page);
  k.op("Toggle", &PageToggle::Toggle);
}

}  // namespace brindle

/*
 * Finds the button as the parent of its label and deactivates it; a label without a parent changes
 * nothing.
 */
#include "frontend/quit_button.h"

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace brindle {

void hideQuitButtonWhereTheGameCannotQuit(eng::Text* label) {
  if (eng::Engine::current().config().canQuit || !label) return;
  if (eng::GameObject* button = label->gameObject().transform().parent()) button->setActive(false);
}

}  // namespace brindle

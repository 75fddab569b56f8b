#pragma once
// A button that ends the game is offered only where the game can end itself: a page cannot
// close its own browser tab, so there the button is hidden.
namespace eng {
class Text;
}

namespace brindle {

// Hides the button whose label `label` is (its parent), when the running engine cannot quit.
// Nothing is done for a missing label.
void hideQuitButtonWhereTheGameCannotQuit(eng::Text* label);

}  // namespace brindle

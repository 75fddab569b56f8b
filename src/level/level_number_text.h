#pragma once
// Writes "Level N" (in the player's language) into a text of the level's interface, such
// as the win panel's top bar, from the level settings of the scene.
#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class LevelNumberText : public eng::Component {
 public:
  // The text to fill; the component's own object's text when not set.
  eng::Ref<eng::Text> text;

  void Start() override;

  // "Level 7" in the language of the given number (English for any language without a row).
  static std::string label(int levelNumber, int language);
};

}  // namespace brindle

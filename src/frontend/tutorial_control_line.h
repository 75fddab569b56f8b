#pragma once
// A short line of the game's own under a tutorial's tip panel: how to aim, shoot and cancel
// with the device the player used last (mouse and keyboard on a computer). Nothing shows
// while that device is a touch screen, whose tips already say it. The language is read once,
// when the line is made; the device is looked at every frame.
#include <string>

#include "platform/core/component.h"

namespace eng {
class GameObject;
}

namespace brindle {

class TutorialControlLine : public eng::Component {
 public:
  // Builds the line as a sibling just below `tipPanel` (an object of the tutorial's canvas
  // with a RectTransform), in the "Language" preference's language. Returns the line's
  // component, or none when the panel has no rectangle or no parent.
  static TutorialControlLine* addBelow(eng::GameObject& tipPanel);

  void Update() override;

  // The text shown now, empty while the line is hidden.
  const std::string& shownText() const { return shown_; }

 private:
  void show(const std::string& text);

  int language_ = 10;
  std::string shown_;
  eng::Ref<eng::GameObject> panel_;
};

}  // namespace brindle

#pragma once
// The small dialog that asks whether to leave the game: Quit ends the game the way closing
// the window does (progress saved by the quit hooks), Stay closes the dialog. Its texts
// follow the "Language" preference. Where the game cannot end itself, Quit is hidden.
#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class QuitDialog : public eng::Component {
 public:
  eng::Ref<eng::Text> questionText;
  eng::Ref<eng::Text> quitText;
  eng::Ref<eng::Text> stayText;

  void Start() override;

  void Quit();
  void Stay();
};

}  // namespace brindle

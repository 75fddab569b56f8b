#pragma once
// The second level's one tip: how to cancel a shot.
#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class Tutorial_Level_Two : public eng::Component {
 public:
  eng::Ref<eng::Text> firstTutorialTip;

  void Start() override;
  void ChangeAllTextsToCorrectLangugage();
};

}  // namespace brindle

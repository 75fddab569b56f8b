#pragma once
// The third level's one tip: too many attempts cost leaves.
#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class Tutorial_Level_3 : public eng::Component {
 public:
  eng::Ref<eng::Text> firstTutorialTip;

  void Start() override;
  void ChangeAllTextsToCorrectLangugage();
};

}  // namespace brindle

#pragma once
// The colour page: one swatch per entry of the game manager's creature colours, in its
// order. The chosen swatch is opaque with the frame on its parent shown; the others are
// dimmed. The creature takes the colour when a level starts.
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Image;
}

namespace brindle {

class ColorPicker : public eng::Component {
 public:
  static constexpr float kChosenAlpha = 1.0f;
  static constexpr float kOtherAlpha = 0.4f;

  std::vector<eng::Ref<eng::Image>> imageColorArray;

  void Start() override;
  void PickColor(int colorNr);
  void ChangeAllColorToDisable(int fullColorNumber);
};

}  // namespace brindle

#pragma once
// A push button: a press and release on it runs `onClick`, the calls bound in the scene,
// in order. While held it shows `pressedSprite` (when given) on its image, besides the tint.
#include <string>
#include <vector>

#include "platform/core/operation_call.h"
#include "platform/ui/selectable.h"

namespace eng {

class Button : public Selectable {
 public:
  std::vector<OperationCall> onClick;
  std::string pressedSprite;

  // Runs the bound calls (also for code that presses the button itself).
  void click();
  void handleClick() override { click(); }
  void refreshLook() override;
};

}  // namespace eng

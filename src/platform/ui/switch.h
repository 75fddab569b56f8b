#pragma once
// An on/off switch. A click flips it; every change of state, by a click or by setIsOn from
// code, runs `onValueChanged`, the calls bound in the scene, in order (so a label that
// follows the switch through its bound operation is refreshed either way). Writing `isOn`
// directly changes the state without running them. `graphic`, the check mark, is shown
// while the switch is on.
#include <vector>

#include "platform/core/operation_call.h"
#include "platform/ui/selectable.h"

namespace eng {

class Switch : public Selectable {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  std::vector<OperationCall> onValueChanged;

  void setIsOn(bool on);
  void handleClick() override { setIsOn(!isOn); }
  void refreshLook() override;
};

}  // namespace eng

#pragma once
// Base of the controls (buttons, switches, text fields): the interactable flag and the look
// of the states. The look tints the target graphic (by default the first graphic of the
// control's own object): normal, pressed while a finger or the pointer holds it, disabled
// while not interactable. A control that is not interactable still takes the clicks that
// land on it, so they do not reach what lies below or the level.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void setInteractable(bool value) { interactable = value; }
  bool isPressed() const { return pressed_; }
  Graphic* lookGraphic() const;

  // Called by the user interface: a press began on the control, and a press and release
  // on it made a click. Only interactable controls get clicks.
  void setPressed(bool pressed) { pressed_ = pressed; }
  virtual void handleClick() = 0;
  // Brings the graphics up to date with the state (before drawing and after input).
  virtual void refreshLook();

 private:
  bool pressed_ = false;
};

}  // namespace eng

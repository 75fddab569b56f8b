#pragma once
// Menus without a pointer: the arrow keys, a pad's d-pad or its left stick move a focus
// between the controls a click could reach (a control hidden behind a page or a dialog is
// not reachable), Return or the pad's south button clicks the focused one, as a finger or
// the pointer would. The focus is shown as a frame from the first step (or the pad's first
// south press, which then clicks nothing) on and hidden again
// by the next press of the pointer or a finger. While a text field has the keyboard, the
// arrows and Return are its own; while the game aims with the stick, the stick is the game's.
//
// The first arrow key shows the focus on the first control in reading order (top row first,
// left to right); the next ones move it to the nearest control in the arrow's direction.
// Screen pixels, origin at the bottom left, y up, as everywhere in the user interface.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class MenuNavigation {
 public:
  // A control that can take the focus, and where it lies on the screen.
  struct Place {
    Selectable* control;
    UiRect rect;
    float pixelsPerUnit = 1;  // of its canvas, so the frame grows with the interface
  };

  // One frame: `reachable` lists the controls a click could reach now. Returns whether the
  // frame's keys moved or used the focus.
  bool update(Input& input, const std::vector<Place>& reachable);
  // The direction this frame's keys or pad step the focus in, or none.
  static Vec2 step(const Input& input);
  // Whether this frame's keys or pad click the focused control.
  static bool confirms(const Input& input);
  // A press of the pointer or a finger: the focus frame goes until the next arrow key.
  void hide() { shown_ = false; }

  Selectable* focused() const { return shown_ ? focused_.get() : nullptr; }
  // The frame around the focused control, drawn over every canvas.
  void draw(UiPainter& painter, const std::vector<Place>& reachable) const;

  // The control the arrow `direction` leads to from `from`, or none: the nearest one whose
  // centre lies that way (at most twice as far across as along), a step across counting twice
  // a step along.
  static Selectable* neighbour(const UiRect& from, Vec2 direction, const std::vector<Place>& reachable);
  // The first control in reading order, or none.
  static Selectable* first(const std::vector<Place>& reachable);

 private:
  Ref<Selectable> focused_;
  bool shown_ = false;
};

}  // namespace eng

#pragma once
// The engine's user interface: brings pointer and touch clicks to the controls of the
// canvases, keeps the keyboard focus of text fields, and draws the canvases over the world.
// Made by the first canvas that comes to life (Engine::extension).
//
// Clicks: a press (pointer button down, or a touch beginning) goes to the top-most graphic
// under it that takes clicks, and from there to the nearest control above that graphic;
// the control runs its action when the same pointer or finger is released over it. A touch
// that lands on a control is claimed: the level does not see it as a touch at all. A mouse
// press that lands on any graphic taking clicks is claimed in the same way (Input's
// isMouseButtonClaimed).
// Without a pointer, the arrow keys and Return reach the same controls (MenuNavigation).
#include <string>
#include <vector>

#include "platform/core/components_of_type.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/input_field.h"
#include "platform/ui/menu_navigation.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_painter.h"

namespace eng {

class Engine;
class Graphic;

class UserInterface {
 public:
  explicit UserInterface(Engine& engine);
  UserInterface(const UserInterface&) = delete;
  UserInterface& operator=(const UserInterface&) = delete;

  FontFiles& fonts() { return fonts_; }

  // The control a click at this screen point would reach, or none.
  Selectable* controlAt(Vec2 pixel);
  // The top-most shown graphic that takes clicks at this screen point, or none.
  Graphic* graphicAt(Vec2 pixel);
  InputField* focusedField() const { return focused_.get(); }
  // Moves the keyboard focus (none: to nothing); the field that loses it ends its edit.
  void focus(InputField* field);
  // The control the arrow keys have reached, while their focus frame shows.
  Selectable* navigationFocus() const { return navigation_.focused(); }

  // Draws every shown canvas, then the caret of the focused field.
  void draw(UiPainter& painter);

 private:
  struct Press {
    int pointer;  // -1 the mouse pointer, else a finger
    Ref<Selectable> control;
  };
  void handleInput();
  void press(int pointer, Vec2 pixel);
  void release(int pointer, Vec2 pixel, bool canceled);
  void handleTyping();
  void handleNavigation(bool typing);
  std::vector<MenuNavigation::Place> reachableControls();
  void refreshLooks();
  void drawCaret(UiPainter& painter, InputField& field);

  std::vector<Canvas*> canvasesInDrawOrder();

  Engine& engine_;
  FontFiles fonts_;
  // Kept lists: looks are refreshed and canvases drawn every frame.
  ComponentsOfType<Canvas> canvases_;
  ComponentsOfType<Selectable> selectables_;
  std::vector<Press> presses_;
  Ref<InputField> focused_;
  MenuNavigation navigation_;
};

}  // namespace eng

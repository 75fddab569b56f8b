/*
 * Turns mouse, touch and key input into actions on controls, and draws the canvases. Each input
 * pass handles presses and releases first, then typing, then arrow-key navigation, and then
 * refreshes the looks. Hit tests and drawing walk the canvases in the same order, so the graphic
 * drawn last is also the one a click finds. presses_ ties a release to the control its press began
 * on, and focused_ decides whether keys go to a text field or to navigation.
 */
#include "platform/ui/user_interface.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace eng {

namespace {

constexpr int kMousePointer = -1;
constexpr double kCaretBlinkPeriod = 1.0;  // seconds: shown for the first half
constexpr float kCaretWidth = 2;           // pixels
constexpr Color kSelection{0.30f, 0.55f, 0.89f, 0.4f};

bool isLive(const Selectable* control) { return control && !control->isDestroyed() && control->isActiveAndEnabled(); }

}  // namespace

UserInterface::UserInterface(Engine& engine) : engine_(engine), fonts_(engine.config().assetsDir) {
  // The hook lives in the engine, which destroys this after its hooks can no longer run.
  engine_.addInputHook([this] { handleInput(); });
}

Graphic* UserInterface::graphicAt(Vec2 pixel) {
  // The walk runs from back to front, so each hit replaces the one before and the last one is on
  // top; stopping at the first hit would find the rearmost. Each object is tested against its own
  // rectangle only, so a child that reaches outside its parent can still be hit.
  Graphic* top = nullptr;
  for (Canvas* canvas : canvasesInDrawOrder()) {
    walkCanvas(*canvas, engine_.screenWidth(), engine_.screenHeight(), [&](GameObject& object, const UiPlacement& at) {
      if (!at.screen().contains(pixel)) return;
      for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->isDestroyed() && g->enabled() && g->raycastTarget)
          top = g;
    });
  }
  return top;
}

Selectable* UserInterface::controlAt(Vec2 pixel) {
  Graphic* top = graphicAt(pixel);
  if (!top) return nullptr;
  // Climbing from the graphic lets a press on a label inside a button reach the button. A disabled
  // control is passed over, but one that is merely not interactable is returned, so callers check
  // that themselves. If the top graphic has no control above it the answer is none, even when
  // another control lies beneath it on the screen.
  for (GameObject* o = &top->gameObject(); o; o = o->transform().parent())
    for (Selectable* s : o->getComponents<Selectable>())
      if (s->enabled()) return s;
  return nullptr;
}

void UserInterface::focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Set before either field is told, so code run by setFocused already sees the new focus.
  focused_.reset(field);
  if (old) old->setFocused(false);
  if (field) field->setFocused(true);
}

void UserInterface::handleInput() {
  Input& input = engine_.input();
  // Press comes before release, so a click that starts and ends within one frame finds its own
  // press in presses_.
  if (input.getMouseButtonDown()) press(kMousePointer, input.mousePosition());
  if (input.getMouseButtonUp()) release(kMousePointer, input.mousePosition(), false);
  // Copied: a control's action may change what the input holds.
  std::vector<Touch> touches = input.allTouches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began)
      press(t.fingerId, t.position);
    else if (t.phase == TouchPhase::Ended)
      release(t.fingerId, t.position, false);
    else if (t.phase == TouchPhase::Canceled)
      release(t.fingerId, t.position, true);
  }
  // Noted before handleTyping, which drops the focus on Return. Without it the same Return would
  // go on to handleNavigation and confirm a control there.
  const bool typing = focused_.get() != nullptr;
  handleTyping();
  handleNavigation(typing);
  refreshLooks();
}

void UserInterface::handleNavigation(bool typing) {
  Input& input = engine_.input();
  if (typing || focused_) return;  // the arrows and Return are the text field's
  const bool keys = MenuNavigation::step(input) != Vec2{} || MenuNavigation::confirms(input);
  // reachableControls does a full hit test for every candidate control, so the list is built only
  // when a key is used or the focus frame already shows.
  if (!keys && !navigation_.focused()) return;
  navigation_.update(input, reachableControls());
}

std::vector<MenuNavigation::Place> UserInterface::reachableControls() {
  std::vector<MenuNavigation::Place> places;
  for (Selectable* s : selectables_.all(engine_)) {
    if (!ComponentsOfType<Selectable>::isFindable(*s) || !isLive(s) || !s->interactable) continue;
    auto at = placementOf(s->gameObject(), engine_.screenWidth(), engine_.screenHeight());
    if (!at) continue;
    const UiRect rect = at->screen();
    // A control counts as reachable only if a click at its centre would get to it. One covered
    // there by another graphic is left out, and so is one with no size.
    if (rect.width <= 0 || rect.height <= 0 || controlAt(rect.center()) != s) continue;
    places.push_back({s, rect, at->pixelsPerUnit()});
  }
  return places;
}

void UserInterface::press(int pointer, Vec2 pixel) {
  navigation_.hide();
  Selectable* control = controlAt(pixel);
  // Claimed before interactable is looked at, so a control that cannot be used still keeps the
  // touch from the level.
  if (control && pointer != kMousePointer) engine_.input().claimTouch(pointer);
  // A mouse press on any widget, a control or not, is the interface's: the level never aims
  // with it.
  if (pointer == kMousePointer && graphicAt(pixel)) engine_.input().claimMouseButton();
  // A press anywhere but on the focused field ends its edit.
  if (focused_ && control != focused_.get()) focus(nullptr);
  if (!control || !control->interactable) return;
  bool held = std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.control == control; });
  if (held) return;  // the same press seen as a pointer and as a touch
  presses_.push_back({pointer, Ref<Selectable>(control)});
  control->setPressed(true);
}

void UserInterface::release(int pointer, Vec2 pixel, bool canceled) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
  if (it == presses_.end()) return;
  // The reference is copied and the entry erased before the action runs, as handleClick may lead
  // to code that changes presses_.
  Ref<Selectable> pressed = it->control;
  presses_.erase(it);
  Selectable* control = pressed.get();
  if (!control) return;
  // The pressed look ends on every release, including a canceled one or one away from the control;
  // only the click depends on the checks below.
  control->setPressed(false);
  if (canceled || !isLive(control) || !control->interactable) return;
  if (controlAt(pixel) != control) return;
  control->handleClick();
}

void UserInterface::handleTyping() {
  Input& input = engine_.input();
  InputField* field = focused_.get();
  // A field that was disabled, hidden or made not interactable while focused loses the focus
  // before any key reaches it.
  if (field && (!isLive(field) || !field->interactable)) {
    focus(nullptr);
    field = nullptr;
  }
  input.setTextInputWanted(field != nullptr);
  if (!field) return;
  // A pad cannot type: its buttons leave the field as it was and go back to the menu (its
  // East button ends the edit as Escape does, where the back key is handled).
  const bool padPressed = input.getPadButtonDown(PadButton::South) || input.getPadButtonDown(PadButton::Up) ||
                          input.getPadButtonDown(PadButton::Down) || input.getPadButtonDown(PadButton::Left) ||
                          input.getPadButtonDown(PadButton::Right);
  if (padPressed) {
    if (input.getPadButtonDown(PadButton::South)) input.claimPadButton(PadButton::South);
    focus(nullptr);
    return;
  }
  // Return is handled last, so text typed in the same frame still lands in the field before its
  // edit ends.
  if (input.getKeyDown(Key::Backspace)) field->backspace();
  if (input.getKeyDown(Key::Left)) field->moveCaret(-1);
  if (input.getKeyDown(Key::Right)) field->moveCaret(1);
  if (!input.typedText().empty()) field->typeText(input.typedText());
  if (input.getKeyDown(Key::Return)) focus(nullptr);
}

// The eng:: is needed: inside the class the plain name means this member, which hides the free
// function.
std::vector<Canvas*> UserInterface::canvasesInDrawOrder() { return eng::canvasesInDrawOrder(canvases_.all(engine_)); }

void UserInterface::refreshLooks() {
  for (Selectable* s : selectables_.all(engine_))
    if (ComponentsOfType<Selectable>::isFindable(*s)) s->refreshLook();
}

void UserInterface::draw(UiPainter& painter) {
  // Repeated here although handleInput does it too, so changes made to controls between input and
  // drawing show in this frame.
  refreshLooks();
  InputField* field = focused_.get();
  bool caretShown = false;
  for (Canvas* canvas : canvasesInDrawOrder()) {
    walkCanvas(*canvas, engine_.screenWidth(), engine_.screenHeight(), [&](GameObject& object, const UiPlacement& at) {
      for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->isDestroyed() && g->enabled())
          g->draw(painter, at.screen(), at.pixelsPerUnit());
      // The walk visits shown objects only, so a focused field in a hidden branch gets no caret.
      if (field && &object == &field->gameObject()) caretShown = true;
    });
  }
  // The caret is drawn after all canvases and so lies on top. With a period of 1 second, time 12.3
  // leaves 0.3 and shows it, while 12.7 leaves 0.7 and hides it.
  if (field && caretShown)
    drawCaret(painter, *field, std::fmod(engine_.time().unscaledTime, kCaretBlinkPeriod) < kCaretBlinkPeriod / 2);
  if (navigation_.focused()) navigation_.draw(painter, reachableControls());
}

void UserInterface::drawCaret(UiPainter& painter, InputField& field, bool blinkShown) {
  Text* shown = field.textComponent.get();
  if (!shown || !shown->isActiveAndEnabled()) return;
  auto at = placementOf(shown->gameObject(), engine_.screenWidth(), engine_.screenHeight());
  if (!at) return;
  const std::string& file = shown->fontFile();
  if (file.empty()) return;
  UiRect rect = at->screen();
  int px = shown->pixelSize(at->pixelsPerUnit());
  // The line as the field shows it (cut at its width): a caret past the cut stands at its end.
  const FittedLine& line = shown->lastFit();
  // An empty field measures the empty string, not whatever line its text component fitted last.
  const std::string& drawn = field.text.empty() ? field.text : line.shown;
  // The "…" is not counted: with 20 characters cut after 12, a caret at 15 is drawn at 12.
  const int caretAt = std::min(field.caretPosition(), line.cut ? line.characters : utf8Length(drawn));
  Vec2 whole = painter.measureText(file, px, drawn);
  Vec2 before = painter.measureText(file, px, drawn.substr(0, utf8Offset(drawn, caretAt)));
  float lineHeight = whole.y > 0 ? whole.y : static_cast<float>(px);
  // The free space is shared out by the alignment. A rectangle at x 100, 200 wide, with 80 pixels
  // of centred text starts at 100 + 120 * 0.5 = 160; if 30 pixels come before the caret, it stands
  // at 190.
  float left = rect.x + (rect.width - whole.x) * horizontalShare(shown->alignment);
  float y = rect.y + (rect.height - lineHeight) * verticalShare(shown->alignment);
  // A full selection is drawn in place of the caret and does not blink.
  if (field.isAllSelected()) {
    painter.fillRect({std::round(left), std::round(y), std::round(whole.x), lineHeight}, kSelection);
    return;
  }
  if (blinkShown)
    painter.fillRect({std::round(left + before.x), std::round(y), kCaretWidth, lineHeight}, shown->drawnColor());
}

}  // namespace eng

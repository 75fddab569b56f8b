#include "platform/ui/menu_navigation.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/input_field.h"

namespace eng {

namespace {

const MenuNavigation::Place* placeOf(const Selectable* control, const std::vector<MenuNavigation::Place>& reachable) {
  for (const auto& place : reachable)
    if (place.control == control) return &place;
  return nullptr;
}

// Two controls stand in one row when their centres are closer in height than half the
// lower of the two.
bool sameRow(const UiRect& a, const UiRect& b) {
  return std::abs(a.center().y - b.center().y) < 0.5f * std::min(a.height, b.height);
}

constexpr float kFrameWidth = 4;                    // canvas units of each of the frame's two rings
const Color kFrameGold{0.949f, 0.757f, 0.306f, 1};  // the trophies' gold
const Color kFrameRim{0.290f, 0.184f, 0.102f, 1};   // the outline of text on wood

void ring(UiPainter& painter, const UiRect& r, float width, Color color) {
  painter.fillRect({r.x, r.y, r.width, width}, color);
  painter.fillRect({r.x, r.y + r.height - width, r.width, width}, color);
  painter.fillRect({r.x, r.y + width, width, r.height - 2 * width}, color);
  painter.fillRect({r.x + r.width - width, r.y + width, width, r.height - 2 * width}, color);
}

}  // namespace

Selectable* MenuNavigation::first(const std::vector<Place>& reachable) {
  const Place* best = nullptr;
  for (const auto& place : reachable) {
    if (!best) {
      best = &place;
      continue;
    }
    const bool higher = place.rect.center().y > best->rect.center().y;
    const bool before = sameRow(place.rect, best->rect) ? place.rect.center().x < best->rect.center().x : higher;
    if (before) best = &place;
  }
  return best ? best->control : nullptr;
}

Selectable* MenuNavigation::neighbour(const UiRect& from, Vec2 direction, const std::vector<Place>& reachable) {
  Selectable* best = nullptr;
  float bestScore = 0;
  for (const auto& place : reachable) {
    const Vec2 delta = place.rect.center() - from.center();
    const float along = delta.dot(direction);
    if (along < 1) continue;  // not that way (or the control itself)
    const float across = std::abs(delta.x * direction.y - delta.y * direction.x);
    // A control a little higher but far to the side is beside, not above.
    if (across > 2 * along) continue;
    const float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = place.control;
      bestScore = score;
    }
  }
  return best;
}

Vec2 MenuNavigation::step(const Input& input) {
  struct Way {
    Key key;
    PadButton dpad, stick;
    Vec2 direction;
  };
  static constexpr Way kWays[] = {
      {Key::Up, PadButton::Up, PadButton::StickUp, {0, 1}},
      {Key::Down, PadButton::Down, PadButton::StickDown, {0, -1}},
      {Key::Left, PadButton::Left, PadButton::StickLeft, {-1, 0}},
      {Key::Right, PadButton::Right, PadButton::StickRight, {1, 0}},
  };
  for (const Way& way : kWays)
    if (input.getKeyDown(way.key) || input.getPadButtonDown(way.dpad) ||
        (!input.stickAims() && input.getPadButtonDown(way.stick)))
      return way.direction;
  return {};
}

bool MenuNavigation::confirms(const Input& input) {
  return input.getKeyDown(Key::Return) ||
         (input.getPadButtonDown(PadButton::South) && !input.isPadButtonClaimed(PadButton::South));
}

bool MenuNavigation::update(Input& input, const std::vector<Place>& reachable) {
  // A page that opened or closed takes the focus along to its own first control. A control
  // that is gone (its screen left) takes the frame with it: on a level, the pad's south
  // button must be the shot until the player steps to a button.
  if (shown_ && !focused_.get()) shown_ = false;
  if (shown_ && !placeOf(focused_.get(), reachable)) focused_.reset(first(reachable));
  const Vec2 direction = step(input);
  if (direction != Vec2{}) {
    if (!shown_ || !focused_) {
      shown_ = true;
      focused_.reset(first(reachable));
      return focused_.get() != nullptr;
    }
    if (Selectable* next = neighbour(placeOf(focused_.get(), reachable)->rect, direction, reachable))
      focused_.reset(next);
    return true;
  }
  Selectable* control = focused();
  const bool byPad = !input.getKeyDown(Key::Return);
  // Without a pointer in hand the pad's first press shows where it stands, as a first arrow
  // does; unless a level is being aimed, where that press is a shot.
  if (confirms(input) && byPad && !control && !input.stickAims()) {
    shown_ = true;
    focused_.reset(first(reachable));
    if (focused_) input.claimPadButton(PadButton::South);
    return focused_.get() != nullptr;
  }
  if (!confirms(input) || !control || !control->interactable) return false;
  // A pad cannot type, so a text field keeps what it holds.
  if (byPad && dynamic_cast<InputField*>(control)) return false;
  // The press is the menu's: a level behind it must not take it as a shot as well.
  if (byPad) input.claimPadButton(PadButton::South);
  control->handleClick();
  return true;
}

void MenuNavigation::draw(UiPainter& painter, const std::vector<Place>& reachable) const {
  const Place* place = placeOf(focused(), reachable);
  if (!place) return;
  const float w = std::max(2.0f, std::round(kFrameWidth * place->pixelsPerUnit));
  const UiRect& r = place->rect;
  const UiRect outer{r.x - 2 * w, r.y - 2 * w, r.width + 4 * w, r.height + 4 * w};
  ring(painter, outer, w, kFrameRim);
  ring(painter, {outer.x + w, outer.y + w, outer.width - 2 * w, outer.height - 2 * w}, w, kFrameGold);
}

}  // namespace eng

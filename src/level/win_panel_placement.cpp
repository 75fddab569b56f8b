/*
 * Shifts the win screen's contents sideways to keep its panel off a shown god. `Start` records
 * where each child rests; `Update` derives one horizontal shift from those places, not from the
 * already shifted ones, and applies it to the children together. Rectangles are compared in canvas
 * units, so sprite bounds go from world to pixels and are then divided by the canvas scale. While
 * the canvas is off the wanted shift is 0, which brings the children home.
 */
#include "level/win_panel_placement.h"

#include <algorithm>
#include <cmath>

#include "objects/portals/visible_god.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace brindle {

namespace {

// The comparisons are strict, so rectangles that merely touch at an edge do not overlap.
bool overlaps(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The god's picture in canvas units, if one is shown.
std::vector<eng::UiRect> shownGods(eng::Engine& engine, float scale) {
  std::vector<eng::UiRect> rects;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return rects;
  for (VisibleGod* god : engine.findObjectsOfType<VisibleGod>()) {
    eng::SpriteRenderer* picture = god->god.get();
    if (!picture || !picture->enabled() || !picture->gameObject().activeInHierarchy()) continue;
    const eng::Bounds b = picture->bounds();
    const eng::Vec3 lo = camera->worldToScreenPoint({b.center.x - b.extents().x, b.center.y - b.extents().y, 0});
    const eng::Vec3 hi = camera->worldToScreenPoint({b.center.x + b.extents().x, b.center.y + b.extents().y, 0});
    rects.push_back({lo.x / scale, lo.y / scale, (hi.x - lo.x) / scale, (hi.y - lo.y) / scale});
  }
  return rects;
}

}  // namespace

void WinPanelPlacement::Start() {
  // Homes are matched to children by index, so the order of the children must not change
  // afterwards.
  for (eng::GameObject* child : transform().children()) homes_.push_back(child->transform().localPosition());
}

void WinPanelPlacement::Update() {
  eng::Engine& engine = eng::Engine::current();
  auto* canvas = gameObject().getComponent<eng::Canvas>();
  eng::GameObject* panel = transform().find("Panel");
  if (!canvas || !panel || !panel->getComponent<eng::RectTransform>()) return;
  float wanted = 0;
  if (canvas->enabled()) {
    const float scale = canvas->scaleFactor(engine.screenWidth(), engine.screenHeight());
    const eng::UiRect screen{0, 0, static_cast<float>(engine.screenWidth()) / scale,
                             static_cast<float>(engine.screenHeight()) / scale};
    const auto children = transform().children();
    const std::size_t index =
        static_cast<std::size_t>(std::find(children.begin(), children.end(), panel) - children.begin());
    // A panel beyond the recorded homes is measured from where it is now.
    const eng::Vec3 home = index < homes_.size() ? homes_[index] : panel->transform().localPosition();
    const eng::UiRect atHome = panel->getComponent<eng::RectTransform>()->rectIn(screen, {home.x, home.y});
    // The room the panel may move in, with a gap at either edge.
    const float leftmost = -(atHome.x - kGap);
    const float rightmost = (screen.width - kGap) - (atHome.x + atHome.width);
    for (const eng::UiRect& god : shownGods(engine, scale)) {
      eng::UiRect moved = atHome;
      // The test uses the shift chosen for earlier gods, but the ways out below are measured from
      // home, so a new value replaces that shift instead of adding to it.
      moved.x += wanted;
      if (!overlaps(moved, god)) continue;
      // Either clear the god on its left or on its right; the shorter way that fits wins.
      const float toLeft = god.x - kGap - (atHome.x + atHome.width);
      const float toRight = god.x + god.width + kGap - atHome.x;
      // Example with a gap of 10, a screen 800 wide and a panel 200 wide at 300: the shift may run
      // from -290 to 290. A god 100 wide at 450 needs -60 to the left or 260 to the right; both
      // fit, and -60 is shorter.
      const bool leftFits = toLeft >= leftmost, rightFits = toRight <= rightmost;
      if (leftFits && (!rightFits || std::abs(toLeft) <= std::abs(toRight)))
        wanted = toLeft;
      else if (rightFits)
        wanted = toRight;
      else
        wanted = god.x + god.width / 2 > screen.width / 2 ? leftmost : rightmost;  // as far off as the screen allows
    }
  }
  // The positions are written only when the shift changes.
  if (wanted == shift_) return;
  shift_ = wanted;
  const auto children = transform().children();
  for (std::size_t i = 0; i < children.size() && i < homes_.size(); ++i)
    children[i]->transform().setLocalPosition({homes_[i].x + shift_, homes_[i].y, homes_[i].z});
}

ENG_KIND(WinPanelPlacement) {}

}  // namespace brindle

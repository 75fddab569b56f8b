/*
 * Start copies one marker for each creature it finds and keeps the pairs in marked_; a creature
 * added later gets none. Update then has place show, move or hide each marker on every frame. The
 * work passes through three measures: screen pixels decide whether the creature is outside, world
 * units give the distance, and canvas units position the marker.
 */
#include "level/offscreen_marker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindle {

void OffscreenMarker::Start() {
  eng::GameObject* pattern = markerTemplate.get();
  if (!pattern) return;
  for (PlayerController* creature : eng::Engine::current().findObjectsOfType<PlayerController>()) {
    eng::GameObject* marker = eng::Engine::current().instantiate(*pattern, &gameObject());
    marker->name = "Marker " + creature->gameObject().name;
    marker->setActive(false);
    marked_.push_back({creature, marker});
  }
}

void OffscreenMarker::Update() {
  const eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
  if (!canvas) return;
  for (const Marked& marked : marked_) place(marked, *canvas);
}

eng::GameObject* OffscreenMarker::markerFor(const PlayerController& creature) const {
  for (const Marked& marked : marked_)
    if (marked.creature.get() == &creature) return marked.marker.get();
  return nullptr;
}

void OffscreenMarker::place(const Marked& marked, const eng::Canvas& canvas) {
  eng::GameObject* marker = marked.marker.get();
  PlayerController* creature = marked.creature.get();
  if (!marker) return;
  eng::Camera* camera = eng::Camera::main();
  const auto* sprite = creature ? creature->gameObject().getComponent<eng::SpriteRenderer>() : nullptr;
  // A creature that is gone or hidden (between a death and its reset) has nothing to mark.
  if (!creature || !camera || !creature->gameObject().activeInHierarchy() || (sprite && !sprite->enabled())) {
    marker->setActive(false);
    return;
  }
  const int width = eng::Engine::current().screenWidth();
  const int height = eng::Engine::current().screenHeight();
  const eng::Vec3 world = creature->transform().position();
  const eng::Vec3 screen = camera->worldToScreenPoint(world);
  // Tests the creature's position point, not the extent of its sprite, so a creature half out of
  // view has no marker yet. A point exactly on an edge counts as inside.
  const bool outside = screen.x < 0 || screen.x > static_cast<float>(width) || screen.y > static_cast<float>(height);
  if (!outside) {
    marker->setActive(false);
    return;
  }

  // Distance from the creature to the nearest point of the picture, in world units.
  const eng::Vec3 low = camera->screenToWorldPoint({0, 0, 0});
  const eng::Vec3 high = camera->screenToWorldPoint({static_cast<float>(width), static_cast<float>(height), 0});
  // On each axis the 0 wins while the creature is within the picture's span. With a picture
  // reaching to x = 8 and y = 5, a creature at (11, 9) gives dx = 3 and dy = 4, so the marker
  // reads "5 m".
  const float dx = std::max({low.x - world.x, 0.0f, world.x - high.x});
  const float dy = std::max({low.y - world.y, 0.0f, world.y - high.y});
  const long metres = std::lround(std::sqrt(dx * dx + dy * dy));

  // Dividing pixels by the scale gives canvas units: 1920 pixels at a scale of 2 make a canvas 960
  // wide, and the default margin then holds x between 60 and 900.
  const float scale = canvas.scaleFactor(width, height);
  const float canvasWidth = static_cast<float>(width) / scale;
  const float canvasHeight = static_cast<float>(height) / scale;
  // std::clamp needs a lower bound no greater than the upper one, so edgeMargin must not exceed
  // half the canvas's width or height.
  const float x = std::clamp(screen.x / scale, edgeMargin, canvasWidth - edgeMargin);
  const float y = std::clamp(screen.y / scale, edgeMargin, canvasHeight - edgeMargin);
  marker->setActive(true);
  marker->transform().setLocalPosition({x, y, 0});
  if (auto* picture = marker->getComponentInChildren<eng::Image>())
    picture->color = sprite ? sprite->color : eng::Color::white();
  // A creature 0.3 units outside rounds to 0, and the minimum of 1 keeps the marker from reading
  // "0 m".
  if (auto* distance = marker->getComponentInChildren<eng::Text>())
    distance->setText(std::to_string(std::max(1L, metres)) + " m");
}

ENG_KIND(OffscreenMarker) {
  k.field("markerTemplate", &OffscreenMarker::markerTemplate);
  k.field("edgeMargin", &OffscreenMarker::edgeMargin);
}

}  // namespace brindle

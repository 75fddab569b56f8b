/*
 * Watches the controller's shot counter and, when it changes, throws the old dots away and starts
 * a new trail at the creature's position. While recording, a dot is laid once the creature is at
 * least `dotSpacing` from the last one. Recording ends at a death or at the dot limit, but the
 * dots already laid remain until the next change.
 */
#include "level/shot_path.h"

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "shared/preference_keys.h"

namespace brindle {

void ShotPath::Start() {
  enabledByPlayer_ = pref::read(eng::Engine::current().prefs(), pref::shot_path::ShotPathOn) != 0;
  controller_ = gameObject().getComponent<PlayerController>();
  body_ = gameObject().getComponent<PlayerCollider>();
  // Starting from the current count keeps shots made before this point from being taken for a new
  // one.
  if (PlayerController* controller = controller_.get()) shotsSeen_ = controller->shoots;
}

void ShotPath::Update() {
  PlayerController* controller = controller_.get();
  if (!enabledByPlayer_ || !controller) return;
  const eng::Vec2 at = transform().position().xy();
  // A change in either direction counts, so setting the counter back to 0 also clears the trail.
  if (controller->shoots != shotsSeen_) {
    shotsSeen_ = controller->shoots;
    clearDots();
    recording_ = true;
    lastDot_ = at;
    layDot(at);
    return;
  }
  if (!recording_) return;
  if (PlayerCollider* body = body_.get(); body && body->dead) {
    recording_ = false;
    return;
  }
  // At most one dot is laid per frame: with a spacing of 0.5, a creature that moves 1.2 in one
  // frame leaves a single dot 1.2 from the last.
  if ((at - lastDot_).length() < dotSpacing) return;
  if (dotCount() >= maxDots) {
    recording_ = false;
    return;
  }
  lastDot_ = at;
  layDot(at);
}

// The dots are not children of this object, so they have to be destroyed explicitly.
void ShotPath::OnDestroy() { clearDots(); }

std::vector<eng::Vec2> ShotPath::dotPositions() const {
  std::vector<eng::Vec2> positions;
  for (const auto& dot : dots_)
    if (const eng::GameObject* d = dot.get()) positions.push_back(d->transform().position().xy());
  return positions;
}

void ShotPath::clearDots() {
  for (auto& dot : dots_)
    if (eng::GameObject* d = dot.get()) eng::Engine::current().destroy(d);
  dots_.clear();
}

void ShotPath::layDot(eng::Vec2 at) {
  eng::GameObject* dot = eng::Engine::current().createObject("ShotPathDot");
  dot->transform().setPosition({at.x, at.y, 0});
  auto* sprite = dot->addComponent<eng::SpriteRenderer>();
  sprite->sprite = "particle";
  sprite->size = {dotSize, dotSize};
  sprite->color = dotColor;
  sprite->sortingOrder = sortingOrder;
  dots_.emplace_back(dot);
}

ENG_KIND(ShotPath) {
  k.field("dotSpacing", &ShotPath::dotSpacing);
  k.field("maxDots", &ShotPath::maxDots);
  k.field("dotSize", &ShotPath::dotSize);
  k.field("dotColor", &ShotPath::dotColor);
  k.field("sortingOrder", &ShotPath::sortingOrder);
}

}  // namespace brindle

#include "level/backdrop_scenery.h"

#include <vector>

#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace brindle {

namespace {

// A piece nearer than this to a collider would share the pixels of its outline; one standing
// on the floor is drawn a hair (0.04) above it, and stays.
constexpr float kGap = 0.02f;

bool overlaps(eng::Vec2 lo, eng::Vec2 hi, const eng::Bounds2D& box) {
  return lo.x < box.max().x + kGap && hi.x > box.min().x - kGap && lo.y < box.max().y + kGap &&
         hi.y > box.min().y - kGap;
}

}  // namespace

void BackdropScenery::Start() {
  std::vector<eng::Bounds2D> boxes;
  for (eng::Collider2D* collider : eng::Engine::current().findObjectsOfType<eng::Collider2D>()) {
    if (!collider->enabled() || collider->isTrigger) continue;
    if (collider->gameObject().getComponentInParent<PlayerCollider>()) continue;
    boxes.push_back(collider->bounds());
  }
  for (eng::GameObject* piece : gameObject().transform().children()) {
    auto* picture = piece->getComponent<eng::SpriteRenderer>();
    if (!picture) continue;
    const eng::Bounds drawn = picture->bounds();
    const eng::Vec2 lo{drawn.min().x - clearance, drawn.min().y - clearance};
    const eng::Vec2 hi{drawn.max().x + clearance, drawn.max().y + clearance};
    for (const eng::Bounds2D& box : boxes)
      if (overlaps(lo, hi, box)) {
        piece->setActive(false);
        break;
      }
  }
}

ENG_KIND(BackdropScenery) { k.field("clearance", &BackdropScenery::clearance); }

}  // namespace brindle

#include "frontend/creature_color_preview.h"

#include "level/game_manager.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/image.h"

namespace brindle {

void CreatureColorPreview::Start() { tint(); }

void CreatureColorPreview::Update() { tint(); }

// The picture is white and light greys with a dark face, so the multiply tint colours the
// fur and keeps the face readable, as on the creature in a level.
void CreatureColorPreview::tint() {
  const GameManager* manager = GameManager::gameManager.get();
  auto* picture = gameObject().getComponent<eng::Image>();
  if (!manager || !picture) return;
  const eng::Color chosen = manager->colorForPreference();
  picture->color = {chosen.r, chosen.g, chosen.b, picture->color.a};
}

ENG_KIND(CreatureColorPreview) {}

}  // namespace brindle

/*
 * Polls the space key once a frame; on a press it clones the template, gives the copy a random
 * size and hands it to the engine for timed removal.
 */
#include "objects/hazards/box_spawner.h"

#include "platform/core/engine.h"

namespace brindle {

void BoxSpawner::Update() {
  eng::Engine& engine = eng::Engine::current();
  if (!engine.input().getKeyDown(eng::Key::Space)) return;
  const eng::GameObject* original = box.get();
  if (!original) return;
  eng::Random& random = engine.random();
  // Drawn only after the key and template checks, so frames without a drop take no random numbers.
  const float x = random.range(-7.0f, 7.0f);
  const float y = random.range(3.0f, 5.0f);
  eng::GameObject* copy = engine.instantiate(*original, {x, y, 0}, 0);
  if (!copy) return;
  const float width = random.range(0.5f, 1.5f);
  const float height = random.range(0.5f, 1.5f);
  copy->transform().setLocalScale({width, height, 0});
  engine.destroy(copy, kBoxLifetime);
}

ENG_KIND(BoxSpawner) { k.field("box", &BoxSpawner::box); }

}  // namespace brindle

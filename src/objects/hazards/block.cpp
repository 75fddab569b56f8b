#include "objects/hazards/block.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

void Block::OnTriggerEnter2D(eng::Collider2D& other) {
  const eng::GameObject& hit = other.gameObject();
  eng::log("Hit Block");
  eng::log(hit.tag);
  if (!hit.compareTag(tag::Finish)) return;
  eng::log("Hit Block2");
  // The block is a part of what is removed; a block placed without a parent stays.
  eng::Engine::current().destroy(transform().parent());
}

ENG_KIND(Block) {}

}  // namespace brindle

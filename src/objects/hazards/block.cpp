#include "objects/hazards/block.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"

namespace brindle {

void Block::OnTriggerEnter2D(eng::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  eng::log("Hit Block");
  eng::log(tag);
  if (tag != "Finish") return;
  eng::log("Hit Block2");
  // The block is a part of what is removed; a block placed without a parent stays.
  eng::Engine::current().destroy(transform().parent());
}

ENG_KIND(Block) {}

}  // namespace brindle

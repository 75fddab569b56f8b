#pragma once
// A block that vanishes, with its parent, once it is brought into the finish area.
#include "platform/core/component.h"

namespace brindle {

class Block : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle

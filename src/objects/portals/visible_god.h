#pragma once
// A forest god that appears when anything enters the area: its sprite is shown and its
// opacity grows by `fadeValue` a second until it is whole (2 s from nothing by default).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class SpriteRenderer;
}

namespace brindle {

class VisibleGod : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> god;
  bool fadeIn = false;
  eng::Color godColor;
  // Opacity gained per second.
  float fadeValue = 0.5f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle

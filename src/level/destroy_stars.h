#pragma once
// A broken-star piece: once shown it flies off at a random speed and fades out over
// 2.5 seconds, then removes its object.
#include "platform/core/component.h"

namespace brindle {

class DestroyStars : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 2.5f;

  void OnEnable() override;

 private:
  eng::Routine Fade(float targetOpacity, float duration);
  float spriteOpacity() const;
  void setSpriteColor(eng::Color color);
};

}  // namespace brindle

#pragma once
// The frame-rate display in a corner of every scene, on a canvas of its own: hidden unless
// the game was started with --fps; F3 shows and hides it. The number is refreshed at most
// once a second, from the last frame's unscaled duration, so the game's time scale does
// not change it.
#include "platform/core/component.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

namespace brindle {

class ShowFps : public eng::Component {
 public:
  eng::Ref<eng::Text> _fpsText;
  float _hudRefreshRate = 1.0f;
  float _timer = 0;
  // The display's own canvas, shown and hidden as a whole.
  eng::Ref<eng::Canvas> canvas;

  void Start() override;
  void Update() override;
};

}  // namespace brindle

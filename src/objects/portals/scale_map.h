#pragma once
// Fits the main camera to the screen's shape: narrower than 1.76 the orthographic size
// grows so the full 16:9 width stays in view; from 1.76 upward it is the design size. The
// threshold is deliberately a little below 16/9, so aspects between 1.76 and 16/9 show
// slightly less than the full width. Fitted at scene start and again in the first frame
// after the window changes size (a drag, full screen and back).
#include "platform/core/component.h"

namespace brindle {

class ScaleMap : public eng::Component {
 public:
  static constexpr float kThreshold = 1.76f;
  static constexpr float kWideAspect = 1.7777778f;
  static constexpr float kSize = 10;

  // The orthographic size the scene is laid out for at 16:9. The showcase rooms use the
  // full 10; the levels are drawn for a 10-unit-high view and set 5.
  float designSize = kSize;

  void Start() override;
  void Update() override;

 private:
  void fit();
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace brindle

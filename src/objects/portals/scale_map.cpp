/*
 * Sets the main camera's orthographic size from the screen's aspect, at start and when a frame
 * sees a size other than the last fitted one.
 */
#include "objects/portals/scale_map.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"

namespace brindle {

ENG_KIND(ScaleMap) { k.field("designSize", &ScaleMap::designSize); }

void ScaleMap::Start() { fit(); }

void ScaleMap::Update() {
  const eng::Engine& engine = eng::Engine::current();
  if (engine.screenWidth() != fittedWidth_ || engine.screenHeight() != fittedHeight_) fit();
}

void ScaleMap::fit() {
  eng::Engine& engine = eng::Engine::current();
  eng::Camera* camera = eng::Camera::main();
  // Returns before the size is stored, so Update keeps trying while the sizes differ.
  if (!camera || engine.screenHeight() <= 0) return;
  fittedWidth_ = engine.screenWidth();
  fittedHeight_ = engine.screenHeight();
  const float aspect = static_cast<float>(engine.screenWidth()) / static_cast<float>(engine.screenHeight());
  // At 4:3 with designSize 5, 1.7778 / 1.3333 * 5 gives about 6.67.
  camera->orthographicSize = aspect < kThreshold ? (kWideAspect / aspect) * designSize : designSize;
}

}  // namespace brindle

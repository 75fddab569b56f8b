#include "objects/portals/scale_map.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"

namespace brindle {

ENG_KIND(ScaleMap) { k.field("designSize", &ScaleMap::designSize); }

void ScaleMap::Start() {
  eng::Engine& engine = eng::Engine::current();
  eng::Camera* camera = eng::Camera::main();
  if (!camera || engine.screenHeight() <= 0) return;
  const float aspect = static_cast<float>(engine.screenWidth()) / static_cast<float>(engine.screenHeight());
  camera->orthographicSize = aspect < kThreshold ? (kWideAspect / aspect) * designSize : designSize;
}

}  // namespace brindle

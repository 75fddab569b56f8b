#include "app/drawing_setup.h"

namespace app {

std::unique_ptr<eng::RenderPass> installDrawing(eng::Engine& engine, eng::RenderDevice& device) {
  auto pass = std::make_unique<eng::RenderPass>(engine, device);
  pass->install();
  return pass;
}

}  // namespace app

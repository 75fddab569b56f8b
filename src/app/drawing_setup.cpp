#include "app/drawing_setup.h"

#include "platform/ui/ui_overlay.h"

namespace app {

std::unique_ptr<eng::RenderPass> installDrawing(eng::Engine& engine, eng::RenderDevice& device) {
  auto pass = std::make_unique<eng::RenderPass>(engine, device);
  eng::addUserInterfaceOverlay(*pass, engine);
  pass->install();
  return pass;
}

}  // namespace app

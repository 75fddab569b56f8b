#include "platform/ui/ui_overlay.h"

#include <memory>

#include "platform/ui/device_painter.h"
#include "platform/ui/user_interface.h"

namespace eng {

void addUserInterfaceOverlay(RenderPass& pass, Engine& engine) {
  auto painter = std::make_shared<DevicePainter>(pass.device(), engine.config().assetsDir / "sprites");
  // The canvases are laid out and their calls noted before the world is drawn, so new texts
  // render while it is; the calls are made on top of it.
  auto noted = std::make_shared<bool>(false);
  pass.addPreparation([painter, noted, &engine](TextureCache& textures) {
    // No canvas has come to life yet: nothing to draw.
    UserInterface* ui = engine.findExtension<UserInterface>();
    *noted = ui != nullptr;
    if (!ui) return;
    painter->beginFrame(textures);
    ui->draw(*painter);
  });
  pass.addOverlay([painter, noted](RenderDevice&, TextureCache&) {
    if (*noted) painter->endFrame();
  });
}

}  // namespace eng

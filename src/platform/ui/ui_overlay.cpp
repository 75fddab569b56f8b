#include "platform/ui/ui_overlay.h"

#include <memory>

#include "platform/ui/device_painter.h"
#include "platform/ui/user_interface.h"

namespace eng {

void addUserInterfaceOverlay(RenderPass& pass, Engine& engine) {
  auto painter = std::make_shared<DevicePainter>(pass.device(), engine.config().assetsDir / "sprites");
  pass.addOverlay([painter, &engine](RenderDevice&, TextureCache& textures) {
    // No canvas has come to life yet: nothing to draw.
    UserInterface* ui = engine.findExtension<UserInterface>();
    if (!ui) return;
    painter->beginFrame(textures);
    ui->draw(*painter);
    painter->endFrame();
  });
}

}  // namespace eng

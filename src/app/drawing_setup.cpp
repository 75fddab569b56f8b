#include "app/drawing_setup.h"

#include "platform/input/sdl_text_input.h"
#include "platform/ui/ui_overlay.h"

namespace app {

std::unique_ptr<eng::RenderPass> installDrawing(eng::Engine& engine, eng::RenderDevice& device,
                                                eng::SdlInput* windowInput) {
  auto pass = std::make_unique<eng::RenderPass>(engine, device);
  eng::addUserInterfaceOverlay(*pass, engine);
  if (windowInput) {
    windowInput->addListener([&engine](const SDL_Event& event) { eng::queueSdlText(event, engine.input()); });
    // SDL's text input (and a phone's keyboard) is on while a text field has the focus.
    engine.addInputHook([&engine] { eng::followTextInputWish(engine.input()); });
  }
  pass->install();
  return pass;
}

}  // namespace app

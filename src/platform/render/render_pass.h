#pragma once
// The frame's picture: the camera's background, then every enabled renderer on an active
// object in drawing order (sorting order, then far to near, then scene order), then the
// overlays in screen space. Without a camera in the scene only the overlays are drawn on a
// black screen.
//
// A user-interface layer draws on top by adding an overlay: it runs after the world in
// the same frame, on the same device, with screen pixels (origin bottom left, y up) sized
// to Engine::screenWidth() x screenHeight(). See render_device.h for the drawing calls.
//
//   RenderPass pass(engine, device);
//   pass.addOverlay([&](RenderDevice& d, TextureCache& pictures) { ...draw canvases... });
//   pass.install();   // draws at the end of every Engine::runFrame
//
// An overlay whose picture takes long to make can start on it in a preparation, which runs
// before the world is drawn (the user interface starts rendering its new texts there, on
// threads of their own, and draws them in its overlay).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/components_of_type.h"
#include "platform/core/engine.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

namespace eng {

class RenderPass {
 public:
  using Overlay = std::function<void(RenderDevice&, TextureCache&)>;

  RenderPass(Engine& engine, RenderDevice& device);
  ~RenderPass();
  RenderPass(const RenderPass&) = delete;
  RenderPass& operator=(const RenderPass&) = delete;

  void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
  using Preparation = std::function<void(TextureCache&)>;
  void addPreparation(Preparation preparation) { preparations_.push_back(std::move(preparation)); }
  // Makes the engine draw through this pass after every frame.
  void install();

  // Draws one picture of the world as it is now (does not present it).
  void drawFrame();
  // The renderers of the last picture, in the order they were drawn.
  const std::vector<Renderer*>& lastDrawOrder() const { return order_; }

  RenderDevice& device() { return device_; }
  TextureCache& textures() { return textures_; }

 private:
  Engine& engine_;
  RenderDevice& device_;
  TextureCache textures_;
  std::vector<Overlay> overlays_;
  std::vector<Preparation> preparations_;
  ComponentsOfType<Renderer> renderers_;
  std::vector<Renderer*> order_;
  bool installed_ = false;
  int drawnSceneIndex_ = -1;
  std::string drawnSceneName_;
};

}  // namespace eng

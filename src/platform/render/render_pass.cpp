#include "platform/render/render_pass.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

RenderPass::RenderPass(Engine& engine, RenderDevice& device)
    : engine_(engine),
      device_(device),
      textures_(device, engine.config().assetsDir / "sprites",
                engine.config().dataDir.empty() ? std::filesystem::path() : engine.config().dataDir / "pictures") {}

RenderPass::~RenderPass() {
  // The hook captures this pass's address, so it has to go before the pass does; the engine must
  // therefore outlive an installed pass.
  if (installed_) engine_.setRenderHook(nullptr);
}

void RenderPass::install() {
  engine_.setRenderHook([this] { drawFrame(); });
  installed_ = true;
}

void RenderPass::drawFrame() {
  // A picture that cannot take the new size keeps the old one: the frame is still drawn.
  if (device_.isOffscreen()) static_cast<void>(device_.resize(engine_.screenWidth(), engine_.screenHeight()));
  for (auto& preparation : preparations_) preparation(textures_);
  Camera* camera = Camera::main();
  device_.clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  order_.clear();
  if (camera) {
    for (Renderer* r : renderers_.all(engine_))
      if (r->enabled() && ComponentsOfType<Renderer>::isFindable(*r)) order_.push_back(r);
    // Scene order is kept among equals by the stable sort.
    std::stable_sort(order_.begin(), order_.end(), [](const Renderer* a, const Renderer* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->depth() > b->depth();
    });
    RenderFrame frame(device_, textures_, *camera);
    for (Renderer* r : order_) r->draw(frame);
  }
  for (auto& overlay : overlays_) overlay(device_, textures_);
  // The first picture of a new scene: what the old one alone drew goes now, not seconds later.
  if (engine_.activeSceneIndex() != drawnSceneIndex_ || engine_.activeSceneName() != drawnSceneName_) {
    textures_.keepOnlyThisFrame();
    drawnSceneIndex_ = engine_.activeSceneIndex();
    drawnSceneName_ = engine_.activeSceneName();
  }
  textures_.endFrame();
}

}  // namespace eng

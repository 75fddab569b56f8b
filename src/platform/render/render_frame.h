#pragma once
// What a renderer draws with during the world pass: the device, the pictures and the
// camera that turns world units into screen pixels.
#include <vector>

#include "platform/core/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"

namespace eng {

// A corner of a triangle in the world.
struct WorldVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class RenderFrame {
 public:
  RenderFrame(RenderDevice& device, TextureCache& textures, const Camera& camera);

  RenderDevice& device() { return device_; }
  TextureCache& textures() { return textures_; }
  const Camera& camera() const { return camera_; }

  Vec2 toScreen(Vec2 world) const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Whether a world box (min, max) can show on the screen at all.
  bool visible(Vec2 lo, Vec2 hi) const;

  void drawTriangles(const std::vector<WorldVertex>& vertices, const std::vector<int>& indices,
                     SDL_Texture* texture = nullptr);
  // A picture on a world rectangle given by its corners (bottom-left, bottom-right,
  // top-right, top-left in the picture's own frame; turned, maybe mirrored), flipped as asked.
  void drawPicture(const Vec2 corners[4], Color color, SDL_Texture* texture, bool flipX = false, bool flipY = false);

 private:
  RenderDevice& device_;
  TextureCache& textures_;
  const Camera& camera_;
  float pixelsPerUnit_ = 0;
  Vec2 viewLo_, viewHi_;
  std::vector<ScreenVertex> scratch_;
};

}  // namespace eng

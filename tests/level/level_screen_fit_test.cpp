// Every level on a 4:3 tablet, a 16:9 computer screen and a 19.5:9 phone: the camera fit
// keeps the start, the finish and every object of the level in the picture, and the
// backdrop and floor fill the picture to both sides (no column shows the bare clear colour).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/player_collider.h"
#include "level_test_support.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace {

using level_test::GameRun;

// Loads 60 levels at three screen sizes, draws each off screen and checks the result in two ways.
// First, Picture turns world positions into pixels through the level's camera, to test the start,
// the finish and the root objects that the two filters let through. Then the drawn image is read
// back and searched column by column for the camera's clear colour. The engine, the render device
// and Picture must share one size, or the positions and the pixels would not describe the same
// image.
struct Screen {
  int width, height;
};

// The parts of every level around its playfield: backdrop, floor strip, the invisible frame.
bool isSurrounding(const eng::GameObject& object) {
  // Names are compared whole, so a root called anything else, even with one of these as its
  // beginning, is still checked.
  for (const char* name : {"Backdrop", "Underground", "WallLeft", "WallRight", "Ceiling"})
    if (object.name == name) return true;
  return false;
}

bool isShownInTheWorld(eng::GameObject& object) {
  // This comes first, so an object with a canvas anywhere beneath it is left out even if it also
  // has sprites or colliders. Roots with none of the three, such as a bare camera, are left out
  // below.
  if (object.getComponentInChildren<eng::Canvas>(true)) return false;  // the interface
  return object.getComponentInChildren<eng::Collider2D>(true) ||
         object.getComponentInChildren<eng::SpriteRenderer>(true);
}

struct Picture {
  eng::Camera* camera;
  int width, height;
  bool contains(eng::Vec2 world) const {
    eng::Vec3 p = camera->worldToScreenPoint({world.x, world.y, 0});
    // The edges count as inside: at width 1024, x = 0 and x = 1024 both pass.
    return p.x >= 0 && p.x <= static_cast<float>(width) && p.y >= 0 && p.y <= static_cast<float>(height);
  }
  // Two opposite corners are enough because the box is aligned to the axes, as long as the camera
  // isn't rotated.
  bool containsBox(const eng::Bounds2D& box) const { return contains(box.min()) && contains(box.max()); }
  bool overlaps(const eng::Bounds2D& box) const {
    const eng::Vec3 lo = camera->worldToScreenPoint({box.min().x, box.min().y, 0});
    const eng::Vec3 hi = camera->worldToScreenPoint({box.max().x, box.max().y, 0});
    // Here the edges don't count. A box from x = -50 to 10 overlaps, while one that ends exactly
    // at 0 only touches the picture and fails.
    return lo.x < static_cast<float>(width) && hi.x > 0 && lo.y < static_cast<float>(height) && hi.y > 0;
  }
};

bool isClearColour(SDL_Color pixel, eng::Color clear) {
  // Pixels run from 0 to 255 and the clear colour from 0 to 1. The margin absorbs rounding: 0.5
  // becomes 127.5, so 126 to 129 match.
  auto near = [](Uint8 channel, float value) { return std::abs(static_cast<float>(channel) - value * 255) <= 1.5f; };
  return near(pixel.r, clear.r) && near(pixel.g, clear.g) && near(pixel.b, clear.b);
}

TEST(LevelScreenFit, EveryLevelFitsTheScreensOfEveryShape) {
  int checked = 0;
  for (Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}}) {
    for (int level = 1; level <= 60; ++level) {
      const std::string scene = "Level_" + std::to_string(level);
      SCOPED_TRACE(scene + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      GameRun run(screen.width, screen.height);
      eng::Result<std::unique_ptr<eng::RenderDevice>> made =
          eng::RenderDevice::createOffscreen(screen.width, screen.height);
      ASSERT_TRUE(made) << made.message();
      auto device = std::move(made).value();
      // The pass refers to the engine and the device, so it is declared after both and destroyed
      // before them. It is installed before the load so that the frames run from there on are
      // drawn.
      eng::RenderPass pass(run.engine(), *device);
      pass.install();
      run.load(scene);
      run.driver().step();

      eng::Camera* camera = eng::Camera::main();
      ASSERT_NE(camera, nullptr);
      const Picture picture{camera, screen.width, screen.height};
      auto* creature = run.engine().findObjectOfType<brindle::PlayerCollider>();
      ASSERT_NE(creature, nullptr) << "no creature: not a level";
      auto* start = creature->gameObject().getComponent<eng::Collider2D>();
      ASSERT_NE(start, nullptr);
      EXPECT_TRUE(picture.containsBox(start->bounds())) << "the creature's start is out of the picture";
      eng::GameObject* finish = run.engine().findWithTag("Finish");
      ASSERT_NE(finish, nullptr);
      EXPECT_TRUE(picture.containsBox(finish->getComponent<eng::Collider2D>()->bounds()))
          << "the finish is out of the picture";
      for (eng::GameObject* root : run.engine().rootObjects()) {
        // Only roots are visited; children are not checked one by one.
        if (isSurrounding(*root) || !isShownInTheWorld(*root)) continue;
        // Ground may run on past the picture's edge (walls up to the ceiling); it must show.
        auto* ground = root->tag == "Ground" ? root->getComponent<eng::Collider2D>() : nullptr;
        // A Ground root without a collider of its own falls through to the stricter position check
        // below.
        if (ground) {
          EXPECT_TRUE(picture.overlaps(ground->bounds())) << root->name << " is out of the picture";
          continue;
        }
        // Only the object's position is tested, not its extent, so its picture may stick out past
        // the edge.
        const eng::Vec3 at = root->transform().position();
        EXPECT_TRUE(picture.contains({at.x, at.y}))
            << root->name << " at " << at.x << ", " << at.y << " is out of the picture";
      }

      eng::SurfacePtr pixels = device->readPixels();
      ASSERT_TRUE(pixels);
      int bareColumns = 0;
      for (int x = 0; x < pixels->w; ++x) {
        bool bare = true;
        // Every fourth row is sampled, and the first pixel of another colour ends the column. A
        // column counts as bare only if all its samples match the clear colour.
        for (int y = 0; y < pixels->h && bare; y += 4)
          bare = isClearColour(eng::pixelAt(*pixels, x, y), camera->backgroundColor);
        bareColumns += bare;
      }
      EXPECT_EQ(bareColumns, 0);
      ++checked;
    }
  }
  // Guards against loops that quietly cover less than three screens times 60 levels, 180 in all.
  EXPECT_EQ(checked, 3 * 60);
}

}  // namespace

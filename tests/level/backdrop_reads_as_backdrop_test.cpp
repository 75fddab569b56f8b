// The backdrop never reads as part of the level. In the first frame of every level, on the
// picture as drawn: along every edge of the ground the terrain and the backdrop next to it
// differ by at least 3:1 in luminance contrast, and no piece of the backdrop's scenery
// (rivers, stalactites, chimneys, the factory band) is cut by the outline of a collider.
// Everything is read from the level as it loads, so it holds whatever the layouts become.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "level/player_collider.h"
#include "level_test_support.h"
#include "platform/core/camera.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using level_test::GameRun;

struct Screen {
  int width, height;
};

// A collider's outline in world units: its corners in order, closed; a circle as a polygon.
struct Outline {
  std::vector<eng::Vec2> corners;
  bool closed = true;
  std::string owner;
};

eng::Vec2 toWorld(const eng::Transform& t, eng::Vec2 local) {
  const eng::Vec3 scale = t.lossyScale(), at = t.position();
  const eng::Vec2 turned = eng::rotate({local.x * scale.x, local.y * scale.y}, t.rotation());
  return {at.x + turned.x, at.y + turned.y};
}

std::vector<Outline> outlinesOf(const eng::Collider2D& collider) {
  const eng::Transform& t = collider.gameObject().transform();
  const eng::Vec2 o = collider.offset;
  Outline outline;
  outline.owner = collider.gameObject().name;
  if (auto* box = dynamic_cast<const eng::BoxCollider2D*>(&collider)) {
    const eng::Vec2 h{box->size.x / 2, box->size.y / 2};
    for (eng::Vec2 c : {eng::Vec2{-h.x, -h.y}, eng::Vec2{h.x, -h.y}, eng::Vec2{h.x, h.y}, eng::Vec2{-h.x, h.y}})
      outline.corners.push_back(toWorld(t, {o.x + c.x, o.y + c.y}));
  } else if (auto* polygon = dynamic_cast<const eng::PolygonCollider2D*>(&collider)) {
    for (eng::Vec2 p : polygon->points) outline.corners.push_back(toWorld(t, {o.x + p.x, o.y + p.y}));
  } else if (auto* edge = dynamic_cast<const eng::EdgeCollider2D*>(&collider)) {
    for (eng::Vec2 p : edge->points) outline.corners.push_back(toWorld(t, {o.x + p.x, o.y + p.y}));
    outline.closed = false;
  } else if (auto* circle = dynamic_cast<const eng::CircleCollider2D*>(&collider)) {
    for (int i = 0; i < 24; ++i) {
      const float a = static_cast<float>(i) * 6.2831853f / 24;
      outline.corners.push_back(toWorld(t, {o.x + circle->radius * std::cos(a), o.y + circle->radius * std::sin(a)}));
    }
  }
  return {outline};
}

// The level's ground: solid, tagged "Ground", drawn in the chapter's ground pictures (its
// tiles, slopes, hills and shelves). Level objects on it (planks, doors, boxes) are not
// ground, and the invisible frame round the room is not drawn at all.
bool isTerrain(const eng::Collider2D& collider) {
  eng::GameObject& object = collider.gameObject();
  if (object.tag != "Ground" || collider.isTrigger) return false;
  for (auto* sprite : object.getComponentsInChildren<eng::SpriteRenderer>(false)) {
    if (!sprite->enabled()) continue;
    for (const char* ground : {"ground", "earth", "slope", "terrain_", "shelf_"})
      if (sprite->sprite.rfind(ground, 0) == 0) return true;
  }
  return false;
}

bool isUnder(const eng::GameObject& object, const eng::GameObject* root) {
  for (const eng::GameObject* o = &object; o; o = o->transform().parent())
    if (o == root) return true;
  return false;
}

double channel(Uint8 v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(SDL_Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
bool same(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6; }

class Pictures {
 public:
  Pictures(GameRun& run, Screen screen) : run_(run), screen_(screen) {
    eng::Result<std::unique_ptr<eng::RenderDevice>> made =
        eng::RenderDevice::createOffscreen(screen.width, screen.height);
    EXPECT_TRUE(made) << made.message();
    device_ = made ? std::move(made).value() : nullptr;
    pass_ = std::make_unique<eng::RenderPass>(run.engine(), *device_);
    pass_->install();
  }
  // The picture now with only the renderers `keep` says yes to.
  template <class Keep>
  eng::SurfacePtr drawOnly(Keep keep) {
    std::vector<eng::Renderer*> hidden;
    for (eng::Renderer* r : run_.engine().findObjectsOfType<eng::Renderer>())
      if (r->enabled() && !keep(*r)) {
        r->setEnabled(false);
        hidden.push_back(r);
      }
    pass_->drawFrame();
    eng::SurfacePtr picture = device_->readPixels();
    for (eng::Renderer* r : hidden) r->setEnabled(true);
    return picture;
  }
  eng::SurfacePtr drawAll() {
    pass_->drawFrame();
    return device_->readPixels();
  }

 private:
  GameRun& run_;
  Screen screen_;
  std::unique_ptr<eng::RenderDevice> device_;
  std::unique_ptr<eng::RenderPass> pass_;
};

constexpr float kStep = 3;    // pixels between samples along an edge
constexpr float kMargin = 8;  // samples this close to the picture's border are left out

std::vector<std::string> everyLevel() {
  std::vector<std::string> scenes;
  for (int level = 1; level <= 60; ++level) scenes.push_back("Level_" + std::to_string(level));
  for (int level = 0; level <= 3; ++level) scenes.push_back("MultiplayerLevel_" + std::to_string(level));
  return scenes;
}

class BackdropReadsAsBackdrop : public ::testing::TestWithParam<Screen> {};

TEST_P(BackdropReadsAsBackdrop, TerrainStandsOutAndNoSceneryCrossesACollider) {
  const Screen screen = GetParam();
  {
    for (const std::string& scene : everyLevel()) {
      SCOPED_TRACE(scene + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      GameRun run(screen.width, screen.height);
      Pictures pictures(run, screen);
      run.load(scene);
      eng::Camera* camera = eng::Camera::main();
      ASSERT_NE(camera, nullptr);
      // The backdrop: a chapter's picture, or the sky and hills of the multiplayer levels.
      std::vector<const eng::GameObject*> backdrop;
      for (const char* name : {"Backdrop", "Sky", "Hills"})
        if (eng::GameObject* found = run.engine().find(name)) backdrop.push_back(found);
      ASSERT_FALSE(backdrop.empty());
      eng::GameObject* scenery = run.engine().find("BackdropScenery");

      eng::SurfacePtr whole = pictures.drawAll();
      eng::SurfacePtr behind = pictures.drawOnly([&](eng::Renderer& r) {
        return std::any_of(backdrop.begin(), backdrop.end(),
                           [&](const eng::GameObject* b) { return isUnder(r.gameObject(), b); }) ||
               (scenery && isUnder(r.gameObject(), scenery));
      });
      eng::SurfacePtr shapes =
          pictures.drawOnly([&](eng::Renderer& r) { return scenery && isUnder(r.gameObject(), scenery); });
      std::vector<eng::Collider2D*> colliders = run.engine().findObjectsOfType<eng::Collider2D>();
      std::vector<const eng::GameObject*> terrainObjects;
      for (eng::Collider2D* c : colliders)
        if (isTerrain(*c)) terrainObjects.push_back(&c->gameObject());
      // The ground alone: where the whole picture shows the same, nothing stands in front of it.
      eng::SurfacePtr ground = pictures.drawOnly([&](eng::Renderer& r) {
        return std::any_of(terrainObjects.begin(), terrainObjects.end(),
                           [&](const eng::GameObject* t) { return isUnder(r.gameObject(), t); });
      });
      const eng::Color clear = camera->backgroundColor;
      const SDL_Color clearPixel{static_cast<Uint8>(std::lround(clear.r * 255)),
                                 static_cast<Uint8>(std::lround(clear.g * 255)),
                                 static_cast<Uint8>(std::lround(clear.b * 255)), 255};

      auto screenOf = [&](eng::Vec2 w) {
        const eng::Vec3 p = camera->worldToScreenPoint({w.x, w.y, 0});
        return eng::Vec2{p.x, p.y};
      };
      auto inPicture = [&](eng::Vec2 p) {
        return p.x >= kMargin && p.y >= kMargin && p.x < static_cast<float>(screen.width) - kMargin &&
               p.y < static_cast<float>(screen.height) - kMargin;
      };
      auto at = [](const eng::SurfacePtr& picture, eng::Vec2 p) {
        return eng::pixelAt(*picture, static_cast<int>(p.x), static_cast<int>(p.y));
      };

      std::ostringstream weak, crossed;
      int weakCount = 0, crossedCount = 0, edgeSamples = 0;
      for (eng::Collider2D* collider : colliders) {
        if (!collider->enabled() || !collider->gameObject().activeInHierarchy() || collider->isTrigger) continue;
        if (collider->gameObject().getComponentInParent<brindle::PlayerCollider>()) continue;
        const bool terrain = isTerrain(*collider);
        for (const Outline& outline : outlinesOf(*collider)) {
          const std::size_t n = outline.corners.size();
          if (n < 2) continue;
          eng::Vec2 centre{};
          for (eng::Vec2 c : outline.corners)
            centre = {centre.x + c.x / static_cast<float>(n), centre.y + c.y / static_cast<float>(n)};
          const eng::Vec2 middle = screenOf(centre);
          for (std::size_t i = 0; i + (outline.closed ? 0 : 1) < n; ++i) {
            const eng::Vec2 a = screenOf(outline.corners[i]), b = screenOf(outline.corners[(i + 1) % n]);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            if (length < 2 * kStep) continue;
            const eng::Vec2 along{(b.x - a.x) / length, (b.y - a.y) / length};
            eng::Vec2 out{along.y, -along.x};
            // Pointing away from the shape's middle.
            const eng::Vec2 mid{(a.x + b.x) / 2 - middle.x, (a.y + b.y) / 2 - middle.y};
            if (out.x * mid.x + out.y * mid.y < 0) out = {-out.x, -out.y};
            for (float s = kStep; s < length - kStep; s += kStep) {
              const eng::Vec2 p{a.x + along.x * s, a.y + along.y * s};
              if (!inPicture(p)) continue;
              // A piece of scenery under the outline is cut by it.
              if (!same(at(shapes, p), clearPixel) && crossedCount++ < 3)
                crossed << " " << outline.owner << " at pixel " << static_cast<int>(p.x) << ","
                        << static_cast<int>(p.y);
              if (!terrain) continue;
              // The mean luminance of a small patch on each side: terrain inside, backdrop outside.
              double inside = 0, outside = 0;
              int insideCount = 0, outsideCount = 0;
              for (float depth = 2; depth <= 5; depth += 1)
                for (float side = -2; side <= 2; side += 2) {
                  const eng::Vec2 in{p.x - out.x * depth + along.x * side, p.y - out.y * depth + along.y * side};
                  const eng::Vec2 ex{p.x + out.x * depth + along.x * side, p.y + out.y * depth + along.y * side};
                  if (same(at(whole, in), at(ground, in)) && !same(at(whole, in), at(behind, in))) {
                    inside += luminance(at(whole, in));
                    ++insideCount;
                  }
                  if (same(at(whole, ex), at(behind, ex))) {
                    outside += luminance(at(whole, ex));
                    ++outsideCount;
                  }
                }
              // Only where the terrain is drawn and the backdrop is what lies beside it.
              if (insideCount < 6 || outsideCount < 8) continue;
              ++edgeSamples;
              const double l1 = inside / insideCount, l2 = outside / outsideCount;
              const double contrast = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
              if (contrast < 3.0 && weakCount++ < 3)
                weak << " " << outline.owner << " at pixel " << static_cast<int>(p.x) << "," << static_cast<int>(p.y)
                     << " (" << contrast << ":1)";
            }
          }
        }
      }
      EXPECT_GT(edgeSamples, 50) << "no ground edge against the backdrop was seen";
      EXPECT_EQ(weakCount, 0) << "terrain against the backdrop below 3:1 at" << weak.str();
      EXPECT_EQ(crossedCount, 0) << "scenery cut by a collider's outline at" << crossed.str();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackdropReadsAsBackdrop,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace

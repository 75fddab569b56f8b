// The renderers' editor values in scene files: what they read, and the one-line refusals.
#include <gtest/gtest.h>

#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "platform/core/test_components.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/succeeded.h"

namespace {

// Loads components from JSON text into a scene and hands back the first of a type. The pointers
// from first() belong to the scene held in out, so they last until the next load().
class RenderFields : public ::testing::Test {
 protected:
  // Wraps the given component list in a scene with a single object "X", so a test writes just the
  // part it is about. Several components can be passed, separated by commas.
  eng::Result<void> load(const std::string& components) {
    // Cleared first, so after a refused load first() returns null and not a component of the scene
    // before.
    out = {};
    std::string text = R"({"objects":[{"name":"X","components":[)" + components + "]}]}";
    eng::Result<eng::PreparedScene> loaded =
        eng::loadSceneJson(eng::Json::parse(text), "t.json", engine.prefabs(), engine.layers());
    if (!loaded) return loaded.error();
    out = std::move(loaded).value();
    return {};
  }
  template <class T>
  T* first() {
    // Looks at the first root alone, which is enough for the one object that load() makes.
    return out.roots.empty() ? nullptr : out.roots.front()->getComponent<T>();
  }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
  // Declared after driver, so it is destroyed first, while the engine its objects were loaded with
  // still exists.
  eng::PreparedScene out;
};

TEST_F(RenderFields, SpritesReadTheirPictureColourFlipsOrderAndMaterial) {
  ASSERT_TRUE(testing_support::succeeded(
      load(R"({"kind":"SpriteRenderer","sprite":"red","size":[2,3],"color":"#ff000080","flipX":true,
                    "sortingOrder":4,"material":{"color":[0,1,0],"floats":{"_Fade":0.2,"_Glow":3}}})")));
  auto* s = first<eng::SpriteRenderer>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sprite, "red");
  EXPECT_EQ(s->size, (eng::Vec2{2, 3}));
  // The alpha byte 80 is hexadecimal: 128 / 255 is about 0.502, hence the tolerance.
  EXPECT_NEAR(s->color.a, 0.5f, 0.01f);
  EXPECT_TRUE(s->flipX);
  EXPECT_EQ(s->sortingOrder, 4);
  EXPECT_EQ(s->material().getFloat("_Fade"), 0.2f);
  EXPECT_EQ(s->material().getFloat("_Glow"), 3);
  EXPECT_EQ(s->drawColor().g, 0);  // the material's green times the sprite's red
}

TEST_F(RenderFields, MeshesParticlesAndGradientsLoadTheirShapes) {
  ASSERT_TRUE(testing_support::succeeded(
      load(R"({"kind":"MeshFilter","mesh":{"vertices":[[0,0],[1,0],[0,1]],"triangles":[0,1,2]}},
                   {"kind":"ParticleSystem","bursts":[{"time":0.5,"count":3}],
                    "startColor":{"colorKeys":[{"color":"#0000ff","time":1},{"color":"#ff0000","time":0}],
                                  "alphaKeys":[{"alpha":0,"time":1}]}})")));
  auto* mesh = first<eng::MeshFilter>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->mesh.triangles.size(), 3u);
  // x and y both run from 0 to 1; the two-number vertices leave z at 0, so the box is flat.
  EXPECT_EQ(mesh->mesh.bounds().size, (eng::Vec3{1, 1, 0}));
  auto* ps = first<eng::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->bursts, (std::vector<eng::ParticleBurst>{{0.5f, 3}}));
  // The file lists blue at time 1 before red at time 0. Halfway between them each gives half.
  eng::Color middle = ps->startColor.evaluate(0.5f);  // keys sorted by time
  EXPECT_NEAR(middle.r, 0.5f, 1e-5);
  EXPECT_NEAR(middle.b, 0.5f, 1e-5);
  EXPECT_EQ(ps->startColor.evaluate(0).a, 0);  // one opacity key holds everywhere
}

TEST_F(RenderFields, BadValuesAreRefusedNamingTheFieldAndTheFault) {
  // Each pair holds a component and a piece of text its refusal must contain. Among the meshes,
  // [0,0,1] points past the single vertex 0, [0,0] is one index short of a triangle, and one
  // colour is given for three vertices. "cout" is a misspelt key that must be refused, not
  // skipped.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"kind":"SpriteRenderer","material":{"colour":1}})", "unknown material key \"colour\""},
      {R"({"kind":"SpriteRenderer","material":{"floats":{"_Fade":"low"}}})", "\"_Fade\" must be a number"},
      {R"({"kind":"MeshFilter","mesh":{"vertices":[[0,0]],"triangles":[0,0,1]}})", "names a vertex"},
      {R"({"kind":"MeshFilter","mesh":{"vertices":[[0,0]],"triangles":[0,0]}})", "whole triples"},
      {R"({"kind":"MeshFilter","mesh":{"vertices":[[0,0],[1,0],[0,1]],"triangles":[0,1,2],"colors":["#ffffff"]}})",
       "one colour for each vertex"},
      {R"({"kind":"ParticleSystem","bursts":[{"time":0,"cout":3}]})", "\"cout\""},
      {R"({"kind":"ParticleSystem","startColor":{"colorKeys":[{"color":"#ffffff"}]}})", "\"time\""},
      {R"({"kind":"LineRenderer","widthCurve":[[0]]})", "widthCurve"},
      {R"({"kind":"Animator","controller":3})", "controller"},
  };
  for (auto [components, expected] : cases) {
    // load() hands the loader's error on, so its message can be searched for the expected words.
    const eng::Result<void> loaded = load(components);
    EXPECT_FALSE(loaded) << components;
    EXPECT_NE(loaded.message().find(expected), std::string::npos) << components << " -> " << loaded.message();
  }
}

}  // namespace

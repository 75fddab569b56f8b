#include <algorithm>

#include "objects/fire/burning_enemy.h"
#include "objects/fire/burning_material.h"
#include "objects/fire/burning_material_enemy.h"
#include "objects/fire/tiki_torch.h"
#include "objects/fire/tnt_factory.h"
#include "objects/object_room.h"
#include "platform/core/camera.h"
#include "platform/storage/preferences.h"

using namespace eng;
using brindle::BurningMaterial;
using brindle::BurningMaterialEnemy;

namespace {

class Fire : public objects_test::ObjectRoom {
 protected:
  GameObject* torch(Vec2 at) {
    GameObject* t = box("Torch", at, {1, 2}, true, "Torch");
    t->addComponent<brindle::TikiTorch>();
    return t;
  }
  GameObject* flameTemplate() {
    GameObject* t = engine.createObject("FlameTemplate");
    t->transform().setPosition({50, 50});
    t->transform().setLocalScale({2, 2, 1});
    return t;
  }
  // A burnable block whose own collider blocks the way.
  template <class Kind>
  Kind* burnable(Vec2 at, Vec2 size) {
    GameObject* b = box("Material", at, size);
    auto* m = b->addComponent<Kind>();
    m->obstacleColider = b->getComponent<BoxCollider2D>();
    m->flameTemplate = flameTemplate();
    GameObject* particles = engine.createObject("Particles", b);
    particles->setActive(false);
    m->flameParticel = particles;
    return m;
  }
  int flames() {
    int n = 0;
    for (GameObject* o : engine.rootObjects())
      n += o->name.rfind("FlameTemplate", 0) == 0 && o->transform().position().y < 40;
    return n;
  }
  long hitLines() {
    const auto& lines = engine.log().lines();
    return std::count(lines.begin(), lines.end(), "Hit Player BurningMaterial");
  }
};

TEST_F(Fire, TorchLightsTheCreatureAndItsFlameOnEveryEntry) {
  GameObject* player = creature({-3, 0}, 0);
  torch({0, 0})->getComponent<brindle::TikiTorch>()->playerFire = flameOf(player);
  driver.step();
  rb(player).setVelocity({8, 0});
  stepUntil([&] { return body(player).isOnFire; }, 2);
  EXPECT_TRUE(body(player).isOnFire);
  EXPECT_TRUE(flameOf(player)->activeSelf());
  // Put out beyond the torch, lit again on the way back.
  driver.stepSeconds(0.5);
  body(player).isOnFire = false;
  flameOf(player)->setActive(false);
  rb(player).setVelocity({-8, 0});
  EXPECT_GT(stepUntil([&] { return body(player).isOnFire; }, 2), 0);
  EXPECT_TRUE(flameOf(player)->activeSelf());
}

TEST_F(Fire, MaterialDissolvesLosesItsColliderAtAboutThreeSecondsAndIsGoneAtAboutFiveAndAQuarter) {
  box("Ground", {0, -3}, {20, 1}, false, "Ground");
  auto* material = burnable<BurningMaterial>({0, 0}, {3, 1});
  Ref<GameObject> materialObject = &material->gameObject();
  Ref<BoxCollider2D> blocker = material->gameObject().getComponent<BoxCollider2D>();
  GameObject* player = creature({0, 1.5f});
  body(player).isOnFire = true;

  const double ignition = stepUntil([&] { return material->isBurning; }, 2);
  ASSERT_GT(ignition, 0);
  // The creature still rests on the burning material until its collider goes.
  driver.stepSeconds(2.5);
  EXPECT_NEAR(player->transform().position().y, 1.0f, 0.05f);
  EXPECT_TRUE(blocker->enabled());
  const float fadeNow = material->fade;
  EXPECT_LT(fadeNow, 0.35f);
  EXPECT_FLOAT_EQ(material->gameObject().getComponent<SpriteRenderer>()->material().getFloat("_Fade"), fadeNow);

  const double colliderOff = stepUntil([&] { return !blocker->enabled(); });
  EXPECT_NEAR(colliderOff - ignition, 3.0, 0.05);
  const double gone = stepUntil([&] { return !materialObject; });
  EXPECT_NEAR(gone - ignition, 5.25, 0.05);
  EXPECT_LT(player->transform().position().y, 0.0f);  // fell through once the collider went
  // The flame stays in the scene after the material is gone, shrunk to nearly nothing.
  EXPECT_EQ(flames(), 1);
}

TEST_F(Fire, OneIgnitionForTwoHitsWithTheFlameAtTheContactAlongItsNormal) {
  auto* material = burnable<BurningMaterial>({0, 0}, {3, 1});
  GameObject* player = creature({0, 1.5f}, 0);
  body(player).isOnFire = true;
  driver.step();
  rb(player).setVelocity({0, -4});
  const double ignition = stepUntil([&] { return material->isBurning; }, 2);
  ASSERT_TRUE(material->flame);
  Vec3 at = material->flame->transform().position();
  EXPECT_NEAR(at.y, 0.5f, 0.05f);  // on the material's top face
  EXPECT_EQ(at.z, 0.0f);
  // The normal points from the creature into the material: the flame's up axis points down.
  EXPECT_NEAR(material->flame->transform().up().y, -1.0f, 1e-4f);
  EXPECT_TRUE(material->flameParticel->activeSelf());
  EXPECT_TRUE(material->gameObject().getComponent<BoxCollider2D>()->enabled());  // not an instant kill

  // Bounce off and hit again.
  rb(player).setVelocity({0, 4});
  driver.stepSeconds(0.3);
  rb(player).setVelocity({0, -4});
  driver.stepSeconds(0.5);
  EXPECT_GE(hitLines(), 2);
  EXPECT_EQ(flames(), 1);
  // One dissolve: 1/15 a second, not twice that.
  driver.stepSeconds(1.0);
  EXPECT_NEAR(material->fade, 0.35 - (engine.time().time - ignition) / 15.0, 0.005);
}

TEST_F(Fire, FlameShrinksFromUnitScaleOverFourSecondsAndNeverReachesTheDestination) {
  auto* material = burnable<BurningMaterial>({0, 0}, {3, 1});
  material->fade = 100;  // keep the material alive well past the shrink
  GameObject* player = creature({0, 1.5f});
  body(player).isOnFire = true;
  stepUntil([&] { return material->isBurning; }, 2);
  ASSERT_TRUE(material->flame);
  // The template was at scale 2; the shrink starts from 1 all the same.
  EXPECT_NEAR(material->flame->transform().localScale().x, 1.0f, 0.01f);
  EXPECT_EQ(material->flame->transform().localScale().z, 0.0f);
  driver.stepSeconds(2.0);
  EXPECT_NEAR(material->flame->transform().localScale().x, 0.5f, 0.02f);
  driver.stepSeconds(2.5);
  const float last = material->flame->transform().localScale().y;
  EXPECT_GT(last, 0.0f);
  EXPECT_LT(last, 0.01f);
}

TEST_F(Fire, InstantKillRemovesTheBlockingColliderAtIgnition) {
  auto* material = burnable<BurningMaterial>({0, 0}, {3, 1});
  material->colliderInstantKill = true;
  GameObject* player = creature({0, 1.5f});
  body(player).isOnFire = true;
  stepUntil([&] { return material->isBurning; }, 2);
  EXPECT_FALSE(material->gameObject().getComponent<BoxCollider2D>()->enabled());
  driver.stepSeconds(0.5);
  EXPECT_LT(player->transform().position().y, 0.0f);
}

TEST_F(Fire, ACreatureThatDoesNotBurnOnlyWritesTheLogLine) {
  auto* material = burnable<BurningMaterial>({0, 0}, {3, 1});
  creature({0, 1.5f});
  driver.stepSeconds(0.5);
  EXPECT_GE(hitLines(), 1);
  EXPECT_FALSE(material->isBurning);
  EXPECT_FALSE(material->flame);
  EXPECT_FALSE(material->flameParticel->activeSelf());
}

TEST_F(Fire, BurningSurvivesDeathAndResetAndTheNextMaterialReacts) {
  GameObject* player = creature({-6, 0}, 0);
  torch({-4, 0});
  box("Enemy", {-1, 0}, {1, 3}, false, "Enemy");
  driver.step();
  rb(player).setVelocity({10, 0});
  ASSERT_GT(stepUntil([&] { return body(player).dead; }, 2), 0);
  ASSERT_GT(stepUntil([&] { return !body(player).dead; }, 3), 0);
  EXPECT_TRUE(body(player).isOnFire);
  EXPECT_NEAR(player->transform().position().x, -6.0f, 0.01f);  // back at its start

  auto* material = burnable<BurningMaterial>({-6, -2}, {3, 1});
  driver.step();
  rb(player).setVelocity({0, -5});
  EXPECT_GT(stepUntil([&] { return material->isBurning; }, 2), 0);
}

TEST_F(Fire, BurningEnemyTakesFireFromTheBurningCreatureAndLightsMaterialMeantForIt) {
  GameObject* player = creature({-4, 0}, 0);
  GameObject* enemy = box("Enemy", {0, 0}, {1, 1}, false, "PlayerTwo");
  enemy->addComponent<Rigidbody2D>()->gravityScale = 0;
  GameObject* enemyFlame = engine.createObject("EnemyFlame", enemy);
  enemyFlame->setActive(false);
  auto* burning = enemy->addComponent<brindle::BurningEnemy>();
  burning->player = &body(player);
  burning->flame = enemyFlame;
  auto* material = burnable<BurningMaterialEnemy>({6, 0}, {1, 3});
  material->flameObject = enemyFlame;
  driver.step();

  // Not burning: the enemy stays cold, and pushed into the material it lights nothing.
  rb(player).setVelocity({6, 0});
  driver.stepSeconds(2.0);
  EXPECT_FALSE(enemyFlame->activeSelf());
  EXPECT_FALSE(material->isBurning);

  // The creature itself never lights this material, burning or not.
  GameObject* second = creature({6, 3}, 1);
  second->getComponent<brindle::PlayerCollider>()->isOnFire = true;
  driver.stepSeconds(1.0);
  EXPECT_FALSE(material->isBurning);

  // Burning creature bumps the enemy; the enemy's flame comes on and it lights the material.
  engine.destroy(second);
  enemy->transform().setPosition({0, 0});
  rb(enemy).setVelocity({0, 0});
  player->transform().setPosition({-4, 0});
  body(player).isOnFire = true;
  driver.step();
  rb(player).setVelocity({6, 0});
  ASSERT_GT(stepUntil([&] { return enemyFlame->activeSelf(); }, 2), 0);
  EXPECT_GT(stepUntil([&] { return material->isBurning; }, 3), 0);
}

// The factory's times and its second entry are the same whether the player asked for less
// motion or not; only the camera differs: shaken, or at rest throughout.
struct FactoryCase {
  const char* motion;
  bool reduceMotion;
};

void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.motion; }

class FireFactory : public Fire, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(FireFactory, ExplodesAndTurnsToFlowersOnTimeAgainOnEveryBurningEntryAndShakesTheCameraUnlessMotionIsReduced) {
  const bool reduced = GetParam().reduceMotion;
  if (reduced) engine.prefs().setInt("ReduceMotion", 1);
  const Vec3 resting{0, 0, -10};
  GameObject* cameraObject = engine.createObject("Camera");
  cameraObject->transform().setPosition(resting);
  auto* camera = cameraObject->addComponent<Camera>();
  GameObject* player = creature({-4, 0}, 0);
  GameObject* area = box("Factory", {0, 0}, {2, 2}, true);
  auto* factory = area->addComponent<brindle::TNTFactory>();
  auto child = [&](const char* name, bool active) {
    GameObject* o = engine.createObject(name, area);
    o->setActive(active);
    return o;
  };
  factory->factory = child("Building", true);
  factory->flame = child("Flame", false);
  factory->explosion = child("Explosion", false);
  factory->flowers = child("Flowers", false);
  factory->player = &body(player);
  factory->camera = camera;
  driver.step();

  // A cold creature passing through changes nothing.
  rb(player).setVelocity({10, 0});
  driver.stepSeconds(1.0);
  EXPECT_FALSE(factory->flame->activeSelf());
  EXPECT_FALSE(factory->isInvoking("ExplosionFactory"));

  body(player).isOnFire = true;
  rb(player).setVelocity({-10, 0});
  const double lit = stepUntil([&] { return factory->flame->activeSelf(); }, 2);
  ASSERT_GT(lit, 0);
  driver.stepSeconds(0.5);  // out of the area again, and back in 0.5 s after the first entry
  rb(player).setVelocity({10, 0});
  const double exploded = stepUntil([&] { return factory->explosion->activeSelf(); }, 2);
  EXPECT_NEAR(exploded - lit, brindle::TNTFactory::kExplosionDelay, 0.02);
  driver.stepSeconds(0.05);
  EXPECT_GT(factory->shake, 0.0f) << "the shake's time runs as ever";
  const Vec3 shaken = cameraObject->transform().localPosition();
  if (reduced) {
    EXPECT_EQ(shaken, resting);
  } else {
    EXPECT_EQ(shaken.z, -10.0f);
    EXPECT_LE(Vec2(shaken.x, shaken.y).length(), 1.5f + 1e-4f);
  }
  const double flowered = stepUntil([&] { return factory->flowers->activeSelf(); }, 1);
  EXPECT_NEAR(flowered - lit, brindle::TNTFactory::kDestroyDelay, 0.02);
  EXPECT_FALSE(factory->factory->activeSelf());
  // The second entry's calls run too: the shake restarts at 0.4 s.
  stepUntil([&] { return factory->shake > 0.35f; }, 1);
  EXPECT_GT(factory->shake, 0.35f);
  driver.stepSeconds(1.0);
  EXPECT_EQ(factory->shake, 0.0f);
  // The camera keeps the last shaken offset, or never left its rest.
  const Vec3 rest = cameraObject->transform().localPosition();
  if (reduced) {
    EXPECT_EQ(rest, resting);
  } else {
    EXPECT_FALSE(rest.x == 0 && rest.y == 0);
  }
  driver.step(5);
  EXPECT_EQ(cameraObject->transform().localPosition(), rest);
}

INSTANTIATE_TEST_SUITE_P(Motion, FireFactory,
                         ::testing::Values(FactoryCase{"shaking", false}, FactoryCase{"reduced", true}),
                         [](const ::testing::TestParamInfo<FactoryCase>& row) {
                           return std::string(row.param.motion);
                         });

}  // namespace

/*
 * Turns physics contacts into the creature's grounded state, its death and its win. The collision
 * callbacks update the controller or call PlayerDied, which hides the creature, stops its body and
 * schedules ResetPlayer; that method brings it back at startPosition. Meanwhile Update polls for a
 * finish and passes it to the turn manager, or to win_road when the level has none. The dead flag
 * keeps contacts from starting a second death before the reset, and isWin stops further finishes
 * from being reported.
 */
#include "level/player_collider.h"

#include <array>

#include "level/game_manager.h"
#include "level/place_creature.h"
#include "level/player_controller.h"
#include "level/win_road.h"
#include "multiplayer/multiplayer_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "shared/tags.h"

namespace brindle {

namespace {

// The finish counts once the creature is this slow. Signed, like the ready test: sliding
// left or falling wins at any speed.
constexpr double kFinishSpeed = 0.1;

// A torch can be stood on like ground. A null object is not ground, so both collision callbacks
// can pass theirs unchecked.
bool isGround(const eng::GameObject* other) {
  return other && (other->compareTag(tag::Ground) || other->compareTag(tag::Torch));
}

}  // namespace

void PlayerCollider::Awake() {
  dead = false;
  playerCollider = gameObject().getComponent<eng::BoxCollider2D>();
  playerRigb = gameObject().getComponent<eng::Rigidbody2D>();
}

void PlayerCollider::Start() {
  isWin = false;
  startPosition = transform().position();
  buttonRestart = eng::Engine::current().findWithTag(tag::RestartButton);
  buttonHome = eng::Engine::current().findWithTag(tag::HomeButton);
  // Built once, so a colour preference changed during the level does not reach the death burst.
  GenerateGradient();
  turnManager_ = eng::Engine::current().findObjectOfType<MultiplayerManager>();
}

void PlayerCollider::GenerateGradient() {
  GameManager* manager = GameManager::gameManager.get();
  const eng::Color c = manager ? manager->colorForPreference() : eng::Color::white();
  gradient = eng::Gradient({{c, 0}, {{0, 0, 0, 1}, 0.8f}}, {{1, 0}, {1, 1}});
}

void PlayerCollider::OnCollisionEnter2D(const eng::Collision2D& collision) {
  const eng::GameObject* other = collision.gameObject;
  // One death can bring several enemy contacts; without the dead test each would add another burst
  // and another pending reset.
  if (other && other->compareTag(tag::Enemy) && !dead) PlayerDied();
  if (isGround(other))
    if (PlayerController* controller = playerController.get()) controller->isGrounded = true;
}

void PlayerCollider::OnCollisionExit2D(const eng::Collision2D& collision) {
  if (!isGround(collision.gameObject)) return;
  eng::Rigidbody2D* body = playerRigb.get();
  PlayerController* controller = playerController.get();
  if (!body || !controller) return;
  // Still touching anything solid (a wall, a slope) keeps the creature grounded.
  std::array<eng::ContactPoint2D, 10> contacts{};
  // Only zero or not zero matters, so ten slots are enough. Leaving one of two touching ground
  // pieces still finds a contact, and the creature stays grounded.
  if (body->getContacts(contacts) == 0) controller->isGrounded = false;
}

void PlayerCollider::PlayerDied() {
  PlayerController* controller = playerController.get();
  // Drops any held shot and aim, clears isGrounded and blocks shooting, so the creature cannot be
  // fired while it is dead. ResetPlayer decides the block anew.
  if (controller) controller->ResetPlayerController();
  dead = true;
  if (auto* trail = gameObject().getComponent<eng::TrailRenderer>()) trail->setEnabled(false);

  if (eng::GameObject* burst = deathParticleTemplate.get()) {
    eng::Vec3 at = transform().position();
    at.z += 1;
    deathParticel = eng::Engine::current().instantiate(*burst, at, 0);
    if (auto* particles = deathParticel->getComponentInChildren<eng::ParticleSystem>(true))
      particles->startColor = gradient;
  }

  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
  if (eng::BoxCollider2D* box = playerCollider.get()) box->setEnabled(false);
  if (eng::Rigidbody2D* body = playerRigb.get()) body->bodyType = eng::RigidbodyType2D::Kinematic;

  // A kinematic body ignores gravity but still moves at its own velocity, so without this the
  // hidden creature would drift until the reset.
  if (eng::Rigidbody2D* body = controller ? controller->rBodyPlayer.get() : nullptr) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setRotation(0);
  }
  // The string matches the op registered at the end of the file; rename both together.
  invoke("ResetPlayer", kResetDelay);
}

void PlayerCollider::ResetPlayer() {
  PlayerController* controller = playerController.get();
  if (eng::Rigidbody2D* body = playerRigb.get()) body->bodyType = eng::RigidbodyType2D::Dynamic;
  if (eng::Rigidbody2D* body = controller ? controller->rBodyPlayer.get() : nullptr) body->setVelocity({0, 0});
  // The move comes while the sprite is hidden and the box is off, so the creature neither appears
  // nor collides at the place of its death.
  if (controller) PlaceCreature(controller->gameObject(), startPosition);
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setEnabled(true);
  if (auto* trail = player ? player->getComponent<eng::TrailRenderer>() : nullptr) trail->setEnabled(true);
  if (eng::BoxCollider2D* box = playerCollider.get()) box->setEnabled(true);
  dead = false;
  // A controller the turn manager blocked (the round is over) stays blocked.
  MultiplayerManager* turns = turnManager_.get();
  // With no turn manager this gives false and lifts the block set at death.
  if (controller) controller->isShootBlocked = turns && turns->keepsBlocked(*controller);
  // Removed only now, which leaves the burst the whole 1.5-second wait to play.
  if (eng::GameObject* burst = deathParticel.get()) eng::Engine::current().destroy(burst);
}

bool PlayerCollider::isWon() const {
  eng::BoxCollider2D* finish = finishCollider.get();
  eng::BoxCollider2D* own = playerCollider.get();
  eng::Rigidbody2D* body = playerRigb.get();
  // Needs the two boxes to touch as well as a low speed on both axes: a velocity of (0.05, -3)
  // passes, while (0.2, 0) does not.
  if (isWin || !finish || !own || !body || !own->isTouching(*finish)) return false;
  const eng::Vec2 velocity = body->velocity();
  return static_cast<double>(velocity.x) <= kFinishSpeed && static_cast<double>(velocity.y) <= kFinishSpeed;
}

void PlayerCollider::Update() {
  if (!isWon()) return;
  if (MultiplayerManager* turns = turnManager_.get()) {
    // A round of a multiplayer level: the first creature to finish wins it. Nothing of the
    // single-player win (rating, win screen, save record) runs.
    isWin = true;
    // isWin is already set, even when there is no controller, so the next frame does not report
    // the same finish again.
    if (PlayerController* controller = playerController.get()) turns->CreatureFinished(*controller);
    return;
  }
  win_road::run(*this);
}

// The win steps live in win_road; this member and the three after it only forward to it.
void PlayerCollider::SetButtonsInactive() { win_road::blockInput(*this); }

void PlayerCollider::SaveGame() { win_road::rateAndSave(*this); }

void PlayerCollider::SaveGame(int leaves) { win_road::saveLeaves(leaves); }

void PlayerCollider::UnlockChapterAndSave(int leaves) { win_road::saveRewardedLeaves(leaves); }

// playerCollider and playerRigb are not listed, as Awake finds them on the creature's own object.
ENG_KIND(PlayerCollider) {
  k.field("finishCollider", &PlayerCollider::finishCollider);
  k.field("playerController", &PlayerCollider::playerController);
  k.field("deathParticleTemplate", &PlayerCollider::deathParticleTemplate);
  k.field("player", &PlayerCollider::player);
  k.field("isOnFire", &PlayerCollider::isOnFire);
  k.op("PlayerDied", &PlayerCollider::PlayerDied);
  k.op("ResetPlayer", &PlayerCollider::ResetPlayer);
  k.op("SetButtonsInactive", &PlayerCollider::SetButtonsInactive);
  k.op("UnlockChapterAndSave", &PlayerCollider::UnlockChapterAndSave);
}

}  // namespace brindle

#include "level/player_controller.h"

#include <algorithm>

#include "level/aim.h"
#include "level/extra_keys.h"
#include "level/game_manager.h"
#include "level/stars_broken.h"
#include "multiplayer/multiplayer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/gradient.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/preferences.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

constexpr float kFullHoldSeconds = 1.5f;
// A pad aims as a pointer held this far from the creature, in screen pixels, in the left
// stick's direction: the aim is then worked out exactly as the mouse's.
constexpr float kPadPointerReach = 200;
// A creature on ground counts as resting below this speed. The test is signed: sliding
// left or falling passes at any speed.
constexpr double kRestingSpeed = 0.3;

}  // namespace

void PlayerController::Awake() {
  backupTime = reloadTime;
  audioData = gameObject().getComponent<eng::AudioSource>();
}

void PlayerController::Start() {
  rBodyPlayer = gameObject().getComponent<eng::Rigidbody2D>();
  invertControl = GetControlOption();
  isSoundActive = GetSoundOption();
  SetDefaultValues();
  SetPlayerColor();
  SetPlayerTrailColor();
  multiplayerManager = eng::Engine::current().findObjectOfType<MultiplayerManager>();
  shotHold_.setExtraKey(storedExtraKey(eng::Engine::current().prefs(), ExtraKeyRole::Shoot));
}

bool PlayerController::GetControlOption() const {
  return pref::read(eng::Engine::current().prefs(), pref::shot_control::ControlOn) != 0;
}

bool PlayerController::GetSoundOption() const {
  return pref::read(eng::Engine::current().prefs(), pref::shot_control::SoundOn) == 1;
}

void PlayerController::SetDefaultValues() {
  isShootBlocked = false;
  shoots = 0;
  inAir = false;
  arrowAngle = 0;
  // At least one pixel, so the force never divides by zero on a tiny screen.
  maxSwipeLengthPixel = static_cast<float>(std::max(1, eng::Engine::current().screenHeight() / 3));
  jumpForce = 0;
  setArrowVisible(false);
}

void PlayerController::Update() {
  if (isShootBlocked) return;
  // While the creature can be aimed, the stick is the aim and not a menu's.
  eng::Engine::current().input().claimStickForAiming();
  inAir = GetPlayerInAir();
  if (inAir) return;
  if (eng::Engine::current().input().isMobile()) {
    HandleTouchInput();
    return;
  }
  setArrowHeight(0);
  // Uses the pointer and creature positions recorded in the previous frame.
  CalculateAngle();
  SetPlayerPositionForKeyboard();
  KeyboardControls();
}

bool PlayerController::GetPlayerInAir() {
  backupTime -= eng::Engine::current().time().deltaTime;
  if (!isGrounded) return true;
  eng::Vec2 velocity = rBodyPlayer ? rBodyPlayer->velocity() : eng::Vec2{};
  const bool slow =
      static_cast<double>(velocity.x) <= kRestingSpeed && static_cast<double>(velocity.y) <= kRestingSpeed;
  return !(slow || backupTime < 0);
}

void PlayerController::HandleTouchInput() {
  eng::Input& input = eng::Engine::current().input();
  if (input.touchCount() == 0) return;
  const eng::Touch touch = input.getTouch(0);
  switch (touch.phase) {
    case eng::TouchPhase::Began:
      touchBegan = touch;
      shootPressed = true;
      destroyTouchMarker();
      fingerTouchInst = CreateTouchMarker(touch);
      break;
    case eng::TouchPhase::Moved:
      if (!shootPressed) break;
      CalculateShootForce(touch);
      CalculateAngle();
      break;
    case eng::TouchPhase::Ended:
      if (!shootPressed) break;
      shootPressed = false;
      destroyTouchMarker();
      if (jumpForce > minimumJumpForce) Shoot();
      break;
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled:
      break;
  }
}

eng::GameObject* PlayerController::CreateTouchMarker(const eng::Touch& touch) {
  eng::GameObject* marker = fingerTouch.get();
  eng::Camera* camera = eng::Camera::main();
  if (!marker || !camera) return nullptr;
  eng::Vec3 world = camera->screenToWorldPoint({touch.position.x, touch.position.y, 0});
  world.z += 1;
  return eng::Engine::current().instantiate(*marker, world, 0);
}

void PlayerController::destroyTouchMarker() {
  if (eng::GameObject* marker = fingerTouchInst.get()) eng::Engine::current().destroy(marker);
  fingerTouchInst.reset();
}

// The aim vector (`deltaX`, `deltaY`) runs from the current touch to where the finger went
// down; the aim that follows takes it from here, so a frame reads its touch once.
void PlayerController::CalculateShootForce(const eng::Touch& touch) {
  const eng::Vec2 drag = touchBegan.position - touch.position;
  deltaX = drag.x;
  deltaY = drag.y;
  const SwipeForce swipe = swipeForce(drag, maxSwipeLengthPixel, maximumJumpForce);
  jumpForce = swipe.force;
  ChangeDirectionArrow(swipe.swipe);
}

// Fades the arrow from white to red as the swipe nears its limit; half a swipe leaves green and
// blue at 0.5. The height comes from jumpForce, not from the argument, so jumpForce has to be set
// before the call.
void PlayerController::ChangeDirectionArrow(float swipeLength) {
  const float whiteLeft = 1 - swipeLength / maxSwipeLengthPixel;
  setArrowColor({1, whiteLeft, whiteLeft, 1});
  setArrowHeight(jumpForce / maximumJumpForce);
}

// On a phone the aim vector is the one the force step has just taken from the touch;
// elsewhere it runs from the pointer to the creature's projected position.
void PlayerController::CalculateAngle() {
  if (!inAir) setArrowVisible(true);
  if (!eng::Engine::current().input().isMobile()) {
    deltaX = playerPositionScreen.x - mousePosition.x;
    deltaY = playerPositionScreen.y - mousePosition.y;
  }
  const Aim aim = aimAlong({deltaX, deltaY}, jumpForce, invertControl, arrowAngle);
  alpha = aim.alpha;
  velocityX = aim.velocity.x;
  velocityY = aim.velocity.y;
  arrowAngle = aim.arrowAngle;
  // The rotation is the launch direction in the world: the arrow rides on the creature but
  // must not turn with it, or a creature resting on its side would aim into the wall.
  if (eng::GameObject* arrow = directionArrow.get()) arrow->transform().setRotation(aim.arrowRotation);
}

void PlayerController::SetPlayerPositionForKeyboard() {
  const eng::Input& input = eng::Engine::current().input();
  playerPositionWorld = transform().position();
  if (eng::Camera* camera = eng::Camera::main()) playerPositionScreen = camera->worldToScreenPoint(playerPositionWorld);
  const eng::Vec2 pointer = aimPointer(input, {playerPositionScreen.x, playerPositionScreen.y});
  mousePosition = {pointer.x, pointer.y, 0};
}

eng::Vec2 PlayerController::aimPointer(const eng::Input& input, eng::Vec2 creatureOnScreen) {
  if (input.lastDevice() != eng::InputDevice::Pad) return input.mousePosition();
  return creatureOnScreen + input.padAim() * kPadPointerReach;
}

// Scales the hold linearly to a fixed 20, so 0.75 seconds gives 10. maximumJumpForce plays no part
// in W shots, and the arrow height in KeyboardControls divides by the same 20.
float PlayerController::forceForHold(float heldSeconds) {
  return heldSeconds > 0 ? 20 / (kFullHoldSeconds / heldSeconds) : 0;
}

// W, the left mouse button or the pad builds the force by how long it is held. A W or pad
// shot has no minimum force: a short tap is a weak shot, and it counts. A mouse shot needs more than
// the minimum force, as a touch does, so a plain click never shoots. A right-click while
// either is held cancels the aim.
void PlayerController::KeyboardControls() {
  eng::Input& input = eng::Engine::current().input();
  const float now = static_cast<float>(eng::Engine::current().time().time);
  const HoldChange hold = shotHold_.update(input);
  if (hold.began) {
    shootPressed = true;
    pressedTime = now;
  }
  if (hold.canceled) {
    shootPressed = false;
    tempTime = 0;
    jumpForce = 0;
    setArrowColor(eng::Color::white());
    setArrowHeight(0);
    return;
  }
  if (shootPressed) {
    tempTime = std::min(now - pressedTime, kFullHoldSeconds);
    jumpForce = forceForHold(tempTime);
    const float whiteLeft = 1 - tempTime / kFullHoldSeconds;
    setArrowColor({1, whiteLeft, whiteLeft, 1});
    setArrowHeight(jumpForce / 20);
  }
  if (hold.released && shootPressed) {
    setArrowColor(eng::Color::white());
    shootPressed = false;
    jumpForce = forceForHold(tempTime);
    CalculateAngle();
    if (hold.source != HoldSource::Mouse || jumpForce > minimumJumpForce) Shoot();
  }
}

void PlayerController::Shoot() {
  if (!inAir) {
    backupTime = reloadTime;
    shoots += 1;
    setArrowVisible(false);
    if (eng::Rigidbody2D* body = rBodyPlayer.get()) body->setVelocity({velocityX, velocityY});
    inAir = true;
    if (eng::AudioSource* sound = audioData.get(); sound && isSoundActive) sound->play();
  }
  if (!multiplayerManager) {
    if (StarsBroken* stars = eng::Engine::current().findObjectOfType<StarsBroken>()) stars->CheckStars(shoots);
  } else {
    invoke("multiplayerTurn", 0.5f);
  }
}

void PlayerController::multiplayerTurn() {
  MultiplayerManager* manager = multiplayerManager.get();
  if (!manager) return;
  destroyTouchMarker();
  manager->turnCounter += 1;
  manager->NextPlayerTurn();
}

void PlayerController::ResetPlayerController() {
  jumpForce = 0;
  isGrounded = false;
  pressedTime = 0;
  shootPressed = false;
  shotHold_.reset();
  ChangeDirectionArrow(0);
  isShootBlocked = true;
  destroyTouchMarker();
}

void PlayerController::SetPlayerColor() {
  GameManager* manager = GameManager::gameManager.get();
  const eng::Color c = manager ? manager->colorForPreference() : eng::Color::white();
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->color = c;
  for (eng::GameObject* child : gameObject().transform().children()) {
    if (auto* particles = child->getComponentInChildren<eng::ParticleSystem>(true)) {
      particles->startColor = eng::Gradient({{c, 0}, {eng::Color::white(), 1}}, {{1, 0}, {0, 1}});
      break;
    }
  }
}

void PlayerController::SetPlayerTrailColor() {
  auto* sprite = gameObject().getComponent<eng::SpriteRenderer>();
  auto* trail = gameObject().getComponent<eng::TrailRenderer>();
  if (sprite && trail) trail->startColor = sprite->color;
}

void PlayerController::setArrowVisible(bool visible) {
  if (eng::GameObject* arrow = directionArrow.get()) arrow->setActive(visible);
}

void PlayerController::setArrowHeight(float height) {
  eng::GameObject* arrow = directionArrow.get();
  if (!arrow) return;
  eng::Vec3 scale = arrow->transform().localScale();
  scale.y = height;
  arrow->transform().setLocalScale(scale);
}

// The arrow's picture may sit on a child, offset so that the arrow turns about the creature.
void PlayerController::setArrowColor(eng::Color color) {
  eng::GameObject* arrow = directionArrow.get();
  if (auto* picture = arrow ? arrow->getComponentInChildren<eng::SpriteRenderer>(true) : nullptr)
    picture->color = color;
}

ENG_KIND(PlayerController) {
  k.field("directionArrow", &PlayerController::directionArrow);
  k.field("minimumJumpForce", &PlayerController::minimumJumpForce);
  k.field("maximumJumpForce", &PlayerController::maximumJumpForce);
  k.field("reloadTime", &PlayerController::reloadTime);
  k.field("fingerTouch", &PlayerController::fingerTouch);
  k.field("multiplayerWinner", &PlayerController::multiplayerWinner);
  k.field("isGrounded", &PlayerController::isGrounded);
  k.field("isShootBlocked", &PlayerController::isShootBlocked);
  k.field("shoots", &PlayerController::shoots);
  k.op("SetPlayerColor", &PlayerController::SetPlayerColor);
  k.op("Shoot", &PlayerController::Shoot);
  k.op("ResetPlayerController", &PlayerController::ResetPlayerController);
  k.op("multiplayerTurn", &PlayerController::multiplayerTurn);
}

}  // namespace brindle

#pragma once
// Turns the player's input into shots of the creature. On a phone or tablet the player
// touches down, drags and releases; elsewhere the pointer aims and holding W or the left
// mouse button builds the force (a right-click while either is held cancels). A shot sets the body's velocity once;
// input waits until the creature rests on ground again or the fallback timer runs out.
//
// Screen values are pixels with the origin at the bottom left; velocities are world units
// a second; angles are degrees unless a name says otherwise.
//
// An aim of exactly zero length (the pointer resting on the creature's projected position,
// which is also what the first desktop frame sees) has no direction: it gives no launch
// velocity and leaves the arrow's angle as it was, so no NaN ever reaches the body or the
// arrow. A W shot with such an aim still counts as a shot, as every W shot does.
#include "level/shot_hold.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/input.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace brindle {

class MultiplayerManager;

class PlayerController : public eng::Component {
 public:
  // A child of the creature; drawn pointing along its own up axis.
  eng::Ref<eng::GameObject> directionArrow;
  float minimumJumpForce = 3;
  float maximumJumpForce = 20;
  float jumpForce = 0;
  eng::Ref<eng::Rigidbody2D> rBodyPlayer;
  // A third of the screen height (integer division), taken at scene start.
  float maxSwipeLengthPixel = 0;
  // Read by the multiplayer turn manager.
  bool multiplayerWinner = false;
  // The last aim (level/aim.h): its drag, angle and launch velocity; a shot fires with the
  // velocity, and the next aim starts from the arrow angle.
  float deltaX = 0;
  float deltaY = 0;
  float alpha = 0;
  float velocityX = 0;
  float velocityY = 0;
  float arrowAngle = 0;
  eng::Touch touchBegan;
  bool isGrounded = true;
  bool inAir = false;
  int shoots = 0;
  float backupTime = 0;
  float reloadTime = 6;
  // The multiplayer turn manager of the level; none in a single-player level.
  eng::Ref<MultiplayerManager> multiplayerManager;
  eng::Ref<eng::GameObject> fingerTouch;
  eng::Ref<eng::GameObject> fingerTouchInst;
  bool isShootBlocked = false;
  eng::Ref<eng::AudioSource> audioData;
  bool invertControl = false;
  bool isSoundActive = true;
  // Game time since start when W went down.
  float pressedTime = 0;
  bool shootPressed = false;
  float tempTime = 0;
  eng::Vec3 mousePosition;
  eng::Vec3 playerPositionWorld;
  eng::Vec3 playerPositionScreen;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetPlayerColor();
  void CalculateAngle();
  void CalculateShootForce(const eng::Touch& touch);
  void Shoot();
  void ChangeDirectionArrow(float swipeLength);
  void ResetPlayerController();
  // The turn hand-over, called by name half a second after a multiplayer shot.
  void multiplayerTurn();
  // Where the aim points, in screen pixels: the pointer, or with a pad the point 200 pixels
  // from the creature in the left stick's last direction.
  static eng::Vec2 aimPointer(const eng::Input& input, eng::Vec2 creatureOnScreen);

 private:
  bool GetControlOption() const;
  bool GetSoundOption() const;
  void SetPlayerTrailColor();
  void SetPlayerPositionForKeyboard();
  void KeyboardControls();
  void SetDefaultValues();
  // True while the creature still moves; runs the fallback timer.
  bool GetPlayerInAir();
  void HandleTouchInput();
  eng::GameObject* CreateTouchMarker(const eng::Touch& touch);
  void destroyTouchMarker();
  void setArrowVisible(bool visible);
  void setArrowHeight(float height);
  void setArrowColor(eng::Color color);
  static float forceForHold(float heldSeconds);

  ShotHold shotHold_;
};

}  // namespace brindle

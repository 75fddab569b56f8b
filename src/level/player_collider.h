#pragma once
// The creature's body: when it stands on ground, when it dies (any solid contact with an
// "Enemy"), and when the level is won (it rests inside the finish area). Runs the death
// sequence, puts the creature back at its start 1.5 seconds later, and sets out on the win
// road (win_road.h): rating, saving, chapter gate, achievements and the review request.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/gradient.h"

namespace eng {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace eng

namespace brindle {

class MultiplayerManager;
class PlayerController;
class StarCalculation;

class PlayerCollider : public eng::Component {
 public:
  static constexpr float kResetDelay = 1.5f;

  eng::Ref<eng::Rigidbody2D> playerRigb;
  eng::Ref<eng::BoxCollider2D> playerCollider;
  eng::Ref<eng::BoxCollider2D> finishCollider;
  eng::Ref<PlayerController> playerController;
  eng::Ref<StarCalculation> starCalculation;
  // The reset target: where the creature stood when the scene started.
  eng::Vec3 startPosition;
  eng::Ref<eng::GameObject> tutorialImage;
  eng::Ref<eng::GameObject> deathParticleTemplate;
  eng::Ref<eng::GameObject> deathParticel;
  // The creature object whose trail comes back on at the reset.
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> buttonRestart;
  eng::Ref<eng::GameObject> buttonHome;
  bool dead = false;
  bool isWin = false;
  // Set by torches, cleared by water and toxic drops, read by what burns.
  bool isOnFire = false;
  // The death burst's start colour: creature colour to black, fully opaque.
  eng::Gradient gradient;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnCollisionExit2D(const eng::Collision2D& collision) override;

  void PlayerDied();
  void ResetPlayer();
  void SetButtonsInactive();
  // Rates the level and saves the result.
  void SaveGame();
  // Saves a given leaf count for this level; the stored count never falls.
  void SaveGame(int leaves);
  // After a rewarded video: saves the raised count and runs the chapter gate again.
  void UnlockChapterAndSave(int leaves);

 private:
  void GenerateGradient();
  bool isWon() const;

  // The level's turn manager; none in a single-player level, where a finish wins the level.
  eng::Ref<MultiplayerManager> turnManager_;
};

}  // namespace brindle

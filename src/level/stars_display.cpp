/*
 * Works out each frame which star the next shot would cost and hands its index to `mark`, which
 * shakes that star and shows its warning. Only the marked index is kept between frames; the rest
 * is read afresh from the controller, the game manager and the intact stars. After a win the
 * object deactivates itself.
 */
#include "level/stars_display.h"

#include <cmath>

#include "level/game_manager.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level/star_calculation.h"
#include "level/stars_broken.h"
#include "platform/core/engine.h"

namespace brindle {

namespace {

eng::GameObject* warningOf(eng::GameObject* star) { return star ? star->transform().find("Warning") : nullptr; }

void settle(eng::GameObject* star) {
  if (!star) return;
  star->transform().setLocalRotation(0);
  if (eng::GameObject* warning = warningOf(star)) warning->setActive(false);
}

}  // namespace

void StarsDisplay::Update() {
  eng::Engine& engine = eng::Engine::current();
  auto* stars = gameObject().getComponent<StarsBroken>();
  if (!stars) return;
  if (PlayerCollider* body = engine.findObjectOfType<PlayerCollider>(); body && body->isWin) {
    gameObject().setActive(false);
    return;
  }
  // Stays -1 without a controller or an intact star, which makes `mark` settle the star marked
  // before.
  int next = -1;
  if (auto* controller = engine.findObjectOfType<PlayerController>(); controller && stars->counter > 0) {
    GameManager* manager = GameManager::gameManager.get();
    // With no bonus, 1 shot taken and 3 stars left, a second shot would earn 2 leaves, so star 2
    // is marked.
    const int bonus = manager ? manager->GetBonusShoots() : 0;
    // The display follows the leaf rule, so a star goes with the shot that lowers the rating.
    if (StarCalculation::leavesFor(controller->shoots + 1, bonus) < stars->counter) next = stars->counter - 1;
  }
  mark(*stars, next);
}

void StarsDisplay::mark(StarsBroken& stars, int index) {
  // Without this the star losing its mark would stay tilted at its last angle with the glow on.
  if (index != marked_ && marked_ >= 0) settle(stars.starsImage[static_cast<std::size_t>(marked_)].get());
  marked_ = index;
  if (index < 0) return;
  eng::GameObject* star = stars.starsImage[static_cast<std::size_t>(index)].get();
  if (!star) return;
  if (eng::GameObject* warning = warningOf(star); warning && !warning->activeSelf()) warning->setActive(true);
  const double t = eng::Engine::current().time().time;
  // The angle is set from the clock, not added to, so the tremble cannot drift.
  star->transform().setLocalRotation(kTrembleDegrees *
                                     static_cast<float>(std::sin(2 * 3.14159265358979 * kTrembleRate * t)));
}

ENG_KIND(StarsDisplay) {}

}  // namespace brindle

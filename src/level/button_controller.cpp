/*
 * Carries out the button actions of a level by handing the work to the engine, the ad manager or
 * the loading screen. Scenes are reached by build index, so the next level is the active index
 * plus one and a restart is the active index again. An ad action without an ad manager does
 * nothing, while the next level without a loading screen is still loaded, directly through the
 * engine.
 */
#include "level/button_controller.h"

#include "level/loading_screen.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "progress/play_game_services.h"
#include "services/ad_manager.h"
#include "shared/tags.h"

namespace brindle {

void ButtonController::SetRewardADButtonActive() {
  RewardVideoAdd = eng::Engine::current().findWithTag(tag::RewardVideoButton);
  // With no ad manager in the scene the check is false, so the button is hidden.
  if (eng::GameObject* button = RewardVideoAdd.get()) button->setActive(CheckIfRewardVideoIsReady());
}

bool ButtonController::CheckIfRewardVideoIsReady() {
  AdManager* ads = eng::Engine::current().findObjectOfType<AdManager>();
  return ads && ads->rewardedAdRdy;
}

void ButtonController::loadLevel(int level) { eng::Engine::current().loadScene(level + 1); }

void ButtonController::loadNextLevel() {
  eng::Engine& engine = eng::Engine::current();
  if (eng::GameObject* screen = engine.findWithTag(tag::WinScreenStars))
    if (auto* canvas = screen->getComponent<eng::Canvas>()) canvas->setEnabled(false);

  // A signed-in player's progress goes to the cloud slot before the next level starts.
  PlayGameServices* service = PlayGameServices::playGameServices.get();
  // No result of the save is looked at here, so the next scene is asked for whether or not it
  // works.
  if (service && service->isLogtIn) {
    service->isSaving = true;
    service->OpenSavedGame();
  }

  // From the scene with index 4 this is 5, the scene that loadLevel(4) also opens.
  const int next = engine.activeSceneIndex() + 1;
  if (LoadingScreen* screen = loading.get()) {
    screen->loadAsyncScene(next);
  } else {
    eng::log("ButtonController: no loading screen in this scene; loading scene " + std::to_string(next) + " at once");
    engine.loadScene(next);
  }
}

void ButtonController::restartLevel() {
  eng::Engine& engine = eng::Engine::current();
  engine.loadScene(engine.activeSceneIndex());
}

void ButtonController::RestartLevelWinCanvas() { restartLevel(); }

void ButtonController::ExitGame() { eng::Engine::current().requestQuit(); }

void ButtonController::PlayRewardVideoButton() {
  if (AdManager* ads = eng::Engine::current().findObjectOfType<AdManager>()) ads->ShowRewardedAd();
}

ENG_KIND(ButtonController) {
  k.field("loading", &ButtonController::loading);
  k.op("SetRewardADButtonActive", &ButtonController::SetRewardADButtonActive);
  k.op("loadLevel", &ButtonController::loadLevel);
  k.op("loadNextLevel", &ButtonController::loadNextLevel);
  k.op("restartLevel", &ButtonController::restartLevel);
  k.op("RestartLevelWinCanvas", &ButtonController::RestartLevelWinCanvas);
  k.op("ExitGame", &ButtonController::ExitGame);
  k.op("PlayRewardVideoButton", &ButtonController::PlayRewardVideoButton);
}

}  // namespace brindle

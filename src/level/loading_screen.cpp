#include "level/loading_screen.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace brindle {

void LoadingScreen::show() {
  loading_ = true;
  if (eng::GameObject* picture = image.get()) picture->setActive(true);
  if (eng::Canvas* canvas = loadCanvas.get()) canvas->setEnabled(true);
}

void LoadingScreen::loadAsyncScene(int sceneIndex) {
  show();
  startCoroutine(loadByIndex(sceneIndex));
}

void LoadingScreen::loadAsyncScene(const std::string& sceneName) {
  show();
  startCoroutine(loadByName(sceneName));
}

// A load that failed (logged by the engine) gives the screen back to the player.
void LoadingScreen::hide() {
  loading_ = false;
  if (eng::GameObject* picture = image.get()) picture->setActive(false);
  if (eng::Canvas* canvas = loadCanvas.get()) canvas->setEnabled(false);
}

// The wait always happens, so the loading image is seen even when the scene is quick.
eng::Routine LoadingScreen::loadByIndex(int sceneIndex) {
  co_await eng::WaitSeconds{kWaitSeconds};
  auto operation = eng::Engine::current().loadSceneAsync(sceneIndex);
  while (!operation->isDone) co_await eng::WaitFrame{};
  if (!operation->error.empty()) hide();
}

eng::Routine LoadingScreen::loadByName(std::string sceneName) {
  co_await eng::WaitSeconds{kWaitSeconds};
  auto operation = eng::Engine::current().loadSceneAsync(sceneName);
  while (!operation->isDone) co_await eng::WaitFrame{};
  if (!operation->error.empty()) hide();
}

ENG_KIND(LoadingScreen) {
  k.field("loadCanvas", &LoadingScreen::loadCanvas);
  k.field("image", &LoadingScreen::image);
  k.op("loadAsyncScene", static_cast<void (LoadingScreen::*)(int)>(&LoadingScreen::loadAsyncScene));
  k.op("loadAsyncSceneByName",
       static_cast<void (LoadingScreen::*)(const std::string&)>(&LoadingScreen::loadAsyncScene));
}

}  // namespace brindle

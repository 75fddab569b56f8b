#include "level/loading_screen.h"

#include "platform/core/engine.h"

namespace brindle {

void LoadingScreen::show() {
  loading_ = true;
  if (eng::GameObject* picture = image.get()) picture->SetActive(true);
  if (eng::Component* canvas = loadCanvas.get()) canvas->setEnabled(true);
}

void LoadingScreen::loadAsyncScene(int sceneIndex) {
  show();
  StartCoroutine(loadByIndex(sceneIndex));
}

void LoadingScreen::loadAsyncScene(const std::string& sceneName) {
  show();
  StartCoroutine(loadByName(sceneName));
}

// The wait always happens, so the loading image is seen even when the scene is quick.
eng::Routine LoadingScreen::loadByIndex(int sceneIndex) {
  co_await eng::WaitSeconds{kWaitSeconds};
  auto operation = eng::Engine::current().loadSceneAsync(sceneIndex);
  while (!operation->isDone) co_await eng::WaitFrame{};
}

eng::Routine LoadingScreen::loadByName(std::string sceneName) {
  co_await eng::WaitSeconds{kWaitSeconds};
  auto operation = eng::Engine::current().loadSceneAsync(sceneName);
  while (!operation->isDone) co_await eng::WaitFrame{};
}

ENG_KIND(LoadingScreen) {
  k.field("loadCanvas", &LoadingScreen::loadCanvas);
  k.field("image", &LoadingScreen::image);
  k.op("loadAsyncScene", static_cast<void (LoadingScreen::*)(int)>(&LoadingScreen::loadAsyncScene));
  k.op("loadAsyncSceneByName", static_cast<void (LoadingScreen::*)(const std::string&)>(&LoadingScreen::loadAsyncScene));
}

}  // namespace brindle

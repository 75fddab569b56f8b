#include "level/back_navigation.h"

#include "level/loading_screen.h"
#include "level/quit_dialog.h"
#include "platform/core/engine.h"
#include "platform/ui/user_interface.h"
#include "services/ad_manager.h"

namespace brindle {

namespace {

eng::Engine& engine() { return eng::Engine::current(); }

bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::string BackNavigation::backTarget(const std::string& sceneName, int buildIndex) {
  if (buildIndex == 0) return {};
  if (startsWith(sceneName, "Level_") || sceneName == "Intro") return "LevelSelect";
  if (startsWith(sceneName, "MultiplayerLevel_")) return "MultiplayerSetup";
  return "StartScreen";
}

void BackNavigation::Update() {
  if (!engine().input().GetKeyDown(eng::Key::Escape)) return;
  if (leavingScene_ == engine().activeSceneIndex()) return;
  // A text field being edited takes the key to end its edit.
  if (auto* ui = engine().findExtension<eng::UserInterface>(); ui && ui->focusedField()) {
    ui->focus(nullptr);
    return;
  }
  GoBack();
}

void BackNavigation::GoBack() {
  if (QuitDialog* dialog = quitDialogInst.get()) {
    dialog->Stay();
    return;
  }
  if (screenIsBusy()) return;
  const std::string target = backTarget(engine().activeSceneName(), engine().activeSceneIndex());
  if (target.empty()) {
    openQuitDialog();
    return;
  }
  leavingScene_ = engine().activeSceneIndex();
  engine().loadScene(target);
}

// A scene already on its way (behind the loading image) cannot be cancelled, and a rewarded
// video takes the key to skip itself.
bool BackNavigation::screenIsBusy() const {
  for (LoadingScreen* loading : engine().findObjectsOfType<LoadingScreen>())
    if (loading->isLoading()) return true;
  for (AdManager* ads : engine().findObjectsOfType<AdManager>())
    if (ads->isShowingVideo()) return true;
  return false;
}

void BackNavigation::openQuitDialog() {
  eng::GameObject* dialogTemplate = quitDialog.get();
  if (!dialogTemplate) {
    eng::log("BackNavigation: no quit dialog to show; the back key does nothing on this screen");
    return;
  }
  eng::GameObject* made = engine().instantiate(*dialogTemplate);
  quitDialogInst = made->GetComponent<QuitDialog>();
}

ENG_KIND(BackNavigation) {
  k.field("quitDialog", &BackNavigation::quitDialog);
  k.op("GoBack", &BackNavigation::GoBack);
}

}  // namespace brindle

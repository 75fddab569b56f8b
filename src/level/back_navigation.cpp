/*
 * Turns a press of the back key into one step back. Each frame Update drops presses that something
 * else has used, or that come while a scene change is pending, and passes the rest to GoBack.
 * GoBack tries its answers in a fixed order: an open quit dialog, a busy screen, an open page,
 * then the scene from backTarget, or a new quit dialog where there is none. The filters sit in
 * Update, so a direct call of GoBack does not pass through them.
 */
#include "level/back_navigation.h"

#include <algorithm>

#include "frontend/key_choice.h"
#include "level/extra_keys.h"
#include "level/loading_screen.h"
#include "level/quit_dialog.h"
#include "platform/core/engine.h"
#include "platform/services/service_screen.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/user_interface.h"
#include "services/ad_manager.h"

namespace brindle {

namespace {

bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

// With the underscore in the prefix, "Level_7" leads to LevelSelect while "LevelSelect" itself
// falls through to StartScreen. "MultiplayerLevel_2" does not match "Level_", since only the start
// of the name counts. Index 0 is tested before the names, so that scene has no target whatever it
// is called.
std::string BackNavigation::backTarget(const std::string& sceneName, int buildIndex) {
  if (buildIndex == 0) return {};
  if (startsWith(sceneName, "Level_") || sceneName == "Intro") return "LevelSelect";
  if (startsWith(sceneName, "MultiplayerLevel_")) return "MultiplayerSetup";
  return "StartScreen";
}

void BackNavigation::Start() {
  eng::Engine::current().input().setExtraBackKey(storedExtraKey(eng::Engine::current().prefs(), ExtraKeyRole::Back));
}

void BackNavigation::Update() {
  // Copied and refreshed before the early returns below, so the copy is one frame old even when no
  // key was pressed.
  const bool serviceScreenWasOpen = serviceScreenWasOpen_;
  serviceScreenWasOpen_ = serviceScreenOpen();
  // The scene asked for has replaced the one left: the key works again there.
  if (leavingScene_ != eng::Engine::current().activeSceneIndex()) leavingScene_ = -1;
  if (!eng::Engine::current().input().getBackDown()) return;
  if (leavingScene_ != -1) return;
  if (KeyChoice::anyTookKeysLately()) return;
  if (serviceScreenWasOpen || serviceScreenWasOpen_) return;
  // A text field being edited takes the key to end its edit.
  if (auto* ui = eng::Engine::current().findExtension<eng::UserInterface>(); ui && ui->focusedField()) {
    ui->focus(nullptr);
    return;
  }
  GoBack();
}

bool BackNavigation::serviceScreenOpen() {
  const auto& screens = serviceScreens_.all(eng::Engine::current());
  return std::any_of(screens.begin(), screens.end(), [](const eng::ServiceScreen* s) {
    return eng::ComponentsOfType<eng::ServiceScreen>::isFindable(*s);
  });
}

void BackNavigation::GoBack() {
  if (QuitDialog* dialog = quitDialogInst.get()) {
    dialog->Stay();
    return;
  }
  // The order matters, as closeOpenPage clicks the button it finds: while the screen is busy it
  // must not run at all.
  if (screenIsBusy() || closeOpenPage()) return;
  const std::string target =
      backTarget(eng::Engine::current().activeSceneName(), eng::Engine::current().activeSceneIndex());
  if (target.empty()) {
    openQuitDialog();
    return;
  }
  leavingScene_ = eng::Engine::current().activeSceneIndex();
  eng::Engine::current().loadScene(target);
}

// A scene already on its way (behind the loading image) cannot be cancelled, and a rewarded
// video takes the key to skip itself.
bool BackNavigation::screenIsBusy() const {
  for (LoadingScreen* loading : eng::Engine::current().findObjectsOfType<LoadingScreen>())
    if (loading->isLoading()) return true;
  for (AdManager* ads : eng::Engine::current().findObjectsOfType<AdManager>())
    if (ads->isShowingVideo()) return true;
  return false;
}

bool BackNavigation::closeOpenPage() {
  auto* ui = eng::Engine::current().findExtension<eng::UserInterface>();
  if (!ui) return false;
  const std::vector<eng::Button*> buttons = eng::Engine::current().findObjectsOfType<eng::Button>();
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    eng::Button* button = *it;
    if (button->gameObject().name != "BackButton" || !button->interactable) continue;
    auto placed = eng::placementOf(button->gameObject(), eng::Engine::current().screenWidth(),
                                   eng::Engine::current().screenHeight());
    if (!placed) continue;
    const eng::UiRect r = placed->screen();
    // A button covered by another control at its centre is passed over. With x 100 and width 40
    // the point probed has x 120.
    if (ui->controlAt({r.x + r.width / 2, r.y + r.height / 2}) != button) continue;
    button->click();
    return true;
  }
  return false;
}

void BackNavigation::openQuitDialog() {
  eng::GameObject* dialogTemplate = quitDialog.get();
  if (!dialogTemplate) {
    eng::log("BackNavigation: no quit dialog to show; the back key does nothing on this screen");
    return;
  }
  eng::GameObject* made = eng::Engine::current().instantiate(*dialogTemplate);
  // Kept so that the next back key takes the dialog branch of GoBack.
  quitDialogInst = made->getComponent<QuitDialog>();
}

ENG_KIND(BackNavigation) {
  k.field("quitDialog", &BackNavigation::quitDialog);
  k.op("GoBack", &BackNavigation::GoBack);
}

}  // namespace brindle

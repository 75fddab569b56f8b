#pragma once
// The back key (Escape, which is also what a phone's back gesture sends) goes back one
// screen wherever the player is: from a level, or its win screen, to the level select; from
// the level select to the start screen; on the start screen it asks whether to quit, in a
// small dialog of its own that the back key closes again. Other screens go back to the
// start screen, the story before the first level to the level select it came from.
// A page open over a screen (the options and their language and colour pages) is closed
// first, by its own button named "BackButton", the last one in scene order that a click at
// its centre reaches; a game service's screen takes the key to close itself.
//
// Lives on the long-lived managers' object, so it works on every screen without each
// scene carrying its own copy.
#include <string>

#include "platform/core/component.h"
#include "platform/core/components_of_type.h"

namespace eng {
class ServiceScreen;
}  // namespace eng

namespace brindle {

class QuitDialog;

class BackNavigation : public eng::Component {
 public:
  // Template of the quit dialog, a canvas of its own made on the start screen when asked.
  eng::Ref<eng::GameObject> quitDialog;
  // The dialog shown now, or none.
  eng::Ref<QuitDialog> quitDialogInst;

  // Applies the extra back key the player chose (extra_keys.h).
  void Start() override;
  void Update() override;

  // What the back key does, also for a button that means "back".
  void GoBack();
  // The scene the back key leads to from the named one; empty on the start screen.
  static std::string backTarget(const std::string& sceneName, int buildIndex);

 private:
  bool screenIsBusy() const;
  bool closeOpenPage();
  void openQuitDialog();
  bool serviceScreenOpen();

  // A game service's screen closes itself on the key, possibly before this runs in the frame.
  bool serviceScreenWasOpen_ = false;
  // Looked at every frame: kept, not searched for.
  eng::ComponentsOfType<eng::ServiceScreen> serviceScreens_;
  // A scene change asked for and not yet done: a second press must not ask again.
  int leavingScene_ = -1;
};

}  // namespace brindle

#pragma once
// Shows the full-screen loading image, waits a fixed 2 seconds and then loads the requested
// scene in the background; the loading image stays until the new scene replaces this one,
// or goes again when the load fails.
#include <string>

#include "platform/core/component.h"

namespace eng {
class Canvas;
}

namespace brindle {

class LoadingScreen : public eng::Component {
 public:
  static constexpr double kWaitSeconds = 2;

  // The loading screen's canvas, hidden until a load starts.
  eng::Ref<eng::Canvas> loadCanvas;
  // The loading image, inactive until a load starts.
  eng::Ref<eng::GameObject> image;

  void loadAsyncScene(int sceneIndex);
  void loadAsyncScene(const std::string& sceneName);

  // Whether a load has been asked for (it cannot be cancelled).
  bool isLoading() const { return loading_; }

 private:
  void show();
  void hide();
  eng::Routine loadByIndex(int sceneIndex);
  eng::Routine loadByName(std::string sceneName);
  bool loading_ = false;
};

}  // namespace brindle

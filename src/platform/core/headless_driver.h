#pragma once
// Drives the engine without a window, one fixed frame at a time: tests and the command
// line's --headless runs use it. Input is queued as the user would give it.
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace eng {

class HeadlessDriver {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  explicit HeadlessDriver(EngineConfig config = {});
  Engine& engine() { return engine_; }

  // Loads a scene of the build list by name or index now.
  Result<void> loadScene(std::string_view nameOrIndex);

  void touchDown(Vec2 pixel, int finger = 0) { engine_.input().queueTouch(finger, TouchPhase::Began, pixel); }
  void touchMove(Vec2 pixel, int finger = 0) { engine_.input().queueTouch(finger, TouchPhase::Moved, pixel); }
  void touchUp(Vec2 pixel, int finger = 0) { engine_.input().queueTouch(finger, TouchPhase::Ended, pixel); }
  void touchCancel(int finger = 0) { engine_.input().queueTouch(finger, TouchPhase::Canceled, {}); }
  void pointer(Vec2 pixel) { engine_.input().queuePointer(pixel); }
  void keyDown(Key key) { engine_.input().queueKey(key, true); }
  void keyUp(Key key) { engine_.input().queueKey(key, false); }
  // A pointer press and release at one point (the user interface takes it).
  void click(Vec2 pixel) {
    engine_.input().queueMouseButton(true, pixel);
    engine_.input().queueMouseButton(false, pixel);
  }

  void step(int frames = 1);
  // Frames until at least this much game time has passed.
  void stepSeconds(double seconds);

  template <class T>
  T* get() {
    return engine_.findObjectOfType<T>();
  }

 private:
  Engine engine_;
};

}  // namespace eng

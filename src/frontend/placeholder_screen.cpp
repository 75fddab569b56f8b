/*
 * Logs one line at its start, then watches the input each frame and loads the scene numbered
 * nextScene when a press begins.
 */
#include "frontend/placeholder_screen.h"

#include "platform/core/engine.h"

namespace brindle {

void PlaceholderScreen::Start() {
  eng::Engine& engine = eng::Engine::current();
  eng::log(message.empty() ? "Scene " + engine.activeSceneName() + " is not built yet" : message);
}

void PlaceholderScreen::Update() {
  eng::Input& input = eng::Engine::current().input();
  // The count is checked first, so touch 0 is asked for only while one exists; a finger held down
  // counts only in its Began frame.
  const bool touched = input.touchCount() > 0 && input.getTouch(0).phase == eng::TouchPhase::Began;
  if (input.getMouseButtonDown() || touched || input.getKeyDown(eng::Key::Return) || input.getKeyDown(eng::Key::Space))
    LeadOn();
}

void PlaceholderScreen::LeadOn() { eng::Engine::current().loadScene(nextScene); }

ENG_KIND(PlaceholderScreen) {
  k.field("nextScene", &PlaceholderScreen::nextScene);
  k.field("message", &PlaceholderScreen::message);
  k.op("LeadOn", &PlaceholderScreen::LeadOn);
}

}  // namespace brindle

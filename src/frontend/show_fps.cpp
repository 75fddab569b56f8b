/*
 * Writes the frame rate to a text whose canvas Start switches by the engine's configuration and
 * Update flips on a key press. The text is refreshed without regard to whether the canvas is
 * enabled.
 */
#include "frontend/show_fps.h"

#include <cmath>
#include <limits>
#include <string>

#include "frontend/fixed_texts.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace brindle {

void ShowFps::Start() {
  if (eng::Canvas* c = canvas.get()) c->setEnabled(eng::Engine::current().config().showFrameRate);
}

void ShowFps::Update() {
  eng::Engine& engine = eng::Engine::current();
  if (engine.input().getKeyDown(eng::Key::F3))
    if (eng::Canvas* c = canvas.get()) c->setEnabled(!c->enabled());

  const eng::Time& time = engine.time();
  // _timer is the unscaled time after which the next refresh is due: one at 12.5 with
  // _hudRefreshRate 1 sets it to 13.5.
  if (!(time.unscaledTime > _timer)) return;
  // A frame of no measurable length has no rate; the display waits for the next one.
  const double rate = 1.0 / static_cast<double>(time.unscaledDeltaTime);
  // Converting a double beyond int's range is undefined, so this comes before the cast. Returning
  // leaves _timer alone, and the next frame tries again.
  if (!std::isfinite(rate) || rate < 0 || rate >= static_cast<double>(std::numeric_limits<int>::max())) return;
  // The cast drops the fraction: a frame of 0.016 seconds gives 62.5 and shows 62.
  if (eng::Text* text = _fpsText.get()) text->text = fixed_texts::kFpsPrefix + std::to_string(static_cast<int>(rate));
  _timer = static_cast<float>(time.unscaledTime) + _hudRefreshRate;
}

ENG_KIND(ShowFps) {
  k.field("_fpsText", &ShowFps::_fpsText);
  k.field("_hudRefreshRate", &ShowFps::_hudRefreshRate);
  k.field("_timer", &ShowFps::_timer);
  k.field("canvas", &ShowFps::canvas);
}

}  // namespace brindle

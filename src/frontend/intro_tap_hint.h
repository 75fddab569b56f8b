#pragma once
// Shows that the intro's button is there to be pressed, since the story's messages move on
// only through it: a caption under the button ("Tap to go on", or "Click to go on" after a
// mouse or key was used), in the "Language" preference's language, and a slow pulse of the
// button itself. Sits on the button; the caption is made at start.
#include <string>

#include "platform/core/component.h"
#include "platform/input/input.h"

namespace eng {
class Text;
}

namespace brindle {

class IntroTapHint : public eng::Component {
 public:
  // One pulse: the button grows by kPulseGrowth and back in kPulseSeconds.
  static constexpr float kPulseSeconds = 1.6f;
  static constexpr float kPulseGrowth = 0.08f;

  // The caption for a device, by language number (English for any other).
  static const std::string& captionFor(eng::InputDevice device, int language);

  void Start() override;
  void Update() override;

  const eng::Text* caption() const { return caption_.get(); }

 private:
  int language_ = 10;
  eng::Ref<eng::Text> caption_;
};

}  // namespace brindle

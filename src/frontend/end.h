#pragma once
// An end scene: the closing message of one ending, its own sting, and the way back. The
// scene's animation and its button count calls of changeText; the third one returns to the
// start screen.
#include "platform/core/component.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace brindle {

class End : public eng::Component {
 public:
  int counter = 0;
  eng::Ref<eng::Text> introText;
  eng::Ref<eng::AudioSource> audio;
  // 0: the gods are free; any other value: the factory is destroyed.
  int endNumber = 0;

  void Start() override;

  void changeText();
  void LoadStartScreen(int level);
};

}  // namespace brindle

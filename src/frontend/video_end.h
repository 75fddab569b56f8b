#pragma once
// Ends the intro when its video does: the video's end advances the scene's intro, as a tap
// on the intro button would.
#include "platform/core/component.h"

namespace eng {
class VideoPlayer;
}

namespace brindle {

class VideoEnd : public eng::Component {
 public:
  eng::Ref<eng::VideoPlayer> vid;

  void Start() override;
  void CheckOver(eng::VideoPlayer& videoPlayer);
};

}  // namespace brindle

#pragma once
// Stands in for a screen or level that is not built yet, so that every build index exists
// from the start and none ever shifts: it says what it is and leads on to another scene
// on a click, a touch, Return or Space.
#include <string>

#include "platform/core/component.h"

namespace brindle {

class PlaceholderScreen : public eng::Component {
 public:
  // The build index that a press leads to.
  int nextScene = 1;
  std::string message;

  void Start() override;
  void Update() override;
  void LeadOn();
};

}  // namespace brindle

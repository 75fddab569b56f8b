#pragma once
// Opens and closes a page of a screen (the language and colour pages of the options) by
// activating its object, so what the page runs at its start runs when it first opens.
#include "platform/core/component.h"

namespace brindle {

class PageToggle : public eng::Component {
 public:
  eng::Ref<eng::GameObject> page;

  void Toggle();
};

}  // namespace brindle

#pragma once
// Opens the store page that lists the maker's games, always in German.
#include "platform/core/component.h"

namespace brindle {

class RateMe : public eng::Component {
 public:
  static constexpr const char* kStorePage = "https://play.google.com/store/apps/dev?id=8417293651024178833&hl=de";

  void RateGame();
};

}  // namespace brindle

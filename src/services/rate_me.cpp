#include "services/rate_me.h"

#include "platform/core/engine.h"
#include "platform/services/address_opener.h"

namespace brindle {

void RateMe::RateGame() {
  // Without a handler the player simply stays in the game.
  if (std::string error = eng::addressOpener().open(kStorePage); !error.empty())
    eng::log("RateMe: the store page could not be opened: " + error);
}

ENG_KIND(RateMe) { k.op("RateGame", &RateMe::RateGame); }

}  // namespace brindle

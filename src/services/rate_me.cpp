#include "services/rate_me.h"

#include "platform/core/engine.h"
#include "platform/services/address_opener.h"

namespace brindle {

void RateMe::RateGame() {
  // Without a handler the player simply stays in the game.
  if (eng::Result<void> opened = eng::addressOpener().open(kStorePage); !opened)
    eng::log("RateMe: the store page could not be opened: " + opened.message());
}

ENG_KIND(RateMe) { k.op("RateGame", &RateMe::RateGame); }

}  // namespace brindle

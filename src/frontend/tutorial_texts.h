#pragma once
// The tips of the first three levels, by language number (see shared/language_numbers.h), exactly
// as written: the fallback rows differ from English in small ways that are kept.
#include <array>
#include <string>

namespace brindle::tutorial {

// Tap, pull for power, release: the three tips of the first level.
const std::array<std::string, 3>& firstLevelTipsFor(int language);
// How to cancel a shot.
const std::string& secondLevelTipFor(int language);
// Too many attempts cost leaves.
const std::string& thirdLevelTipFor(int language);

}  // namespace brindle::tutorial

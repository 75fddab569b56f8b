#pragma once
// The short line under the first three levels' tips that names the controls of the device
// the player used last, by language number (see language_numbers.h; English for any
// other). A device whose tips already say it all (a touch screen) has no line: empty.
// A pad gets its own table here once the input knows pads.
#include <string>

#include "platform/input/input.h"

namespace brindle::tutorial {

const std::string& controlLineFor(eng::InputDevice device, int language);

}  // namespace brindle::tutorial

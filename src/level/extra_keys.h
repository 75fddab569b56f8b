#pragma once
// The player's extra keys: one more that holds the shot as W does and one more that goes
// back as Escape does, stored by their names ("K", "Tab") under "ShootKey" and "BackKey"; an
// empty, unknown or refused name is none. W and Escape always work besides.
//
// Refused for the shot: Space (it drops crates), F3, F11, Escape and W itself. Refused for
// back: the keys that already mean something on every screen (Escape, Return and the arrows
// of the menus, Space, F3, F11, W). Backspace clears a choice, so neither takes it, and no
// key serves both.
#include <string_view>

#include "platform/input/input.h"

namespace eng {
class Preferences;
}  // namespace eng

namespace brindle {

enum class ExtraKeyRole { Shoot, Back };

std::string_view preferenceOf(ExtraKeyRole role);
bool canChoose(ExtraKeyRole role, eng::Key key);
// Key::Count for none.
eng::Key storedExtraKey(const eng::Preferences& prefs, ExtraKeyRole role);
// Stores the key (Key::Count clears the choice); returns false and stores nothing for a key
// the role refuses or the other role holds.
bool storeExtraKey(eng::Preferences& prefs, ExtraKeyRole role, eng::Key key);

}  // namespace brindle

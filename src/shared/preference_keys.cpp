/*
 * Turns a pair of key and default into one store lookup, and builds the per-player keys and names
 * from a 0-based index: player 2 gives "Player3Name", "Player3Color" and "Player3".
 */
#include "shared/preference_keys.h"

#include "platform/storage/preferences.h"

namespace brindle::pref {

int read(const eng::Preferences& store, IntRead what) { return store.getInt(what.key, what.otherwise); }

std::string read(const eng::Preferences& store, StringRead what) { return store.getString(what.key, what.otherwise); }

std::string nameKey(int player) { return "Player" + std::to_string(player + 1) + "Name"; }
std::string colorKey(int player) { return "Player" + std::to_string(player + 1) + "Color"; }
std::string defaultName(int player) { return "Player" + std::to_string(player + 1); }

}  // namespace brindle::pref

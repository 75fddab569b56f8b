#pragma once
// The first-start language rule, over the two language preferences: "Language", the current
// language number, and "LanguageSet", 1 once the device's language has been taken over.
namespace eng {
class Preferences;
}

namespace brindle {

// At the first start the device's language becomes the game's, whatever it is (one the
// game has no texts for included); after that only the player's choice changes it.
void applyFirstStartLanguage(eng::Preferences& prefs, int deviceLanguage);

}  // namespace brindle

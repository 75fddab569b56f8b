/*
 * Stores the device language once; the flag is written last and ends later calls before they
 * overwrite anything.
 */
#include "frontend/language_preferences.h"

#include "platform/storage/preferences.h"

namespace brindle {

void applyFirstStartLanguage(eng::Preferences& prefs, int deviceLanguage) {
  if (prefs.getInt(kLanguageSetKey, 0) == 1) return;
  prefs.setInt(kLanguageKey, deviceLanguage);
  prefs.setInt(kLanguageSetKey, 1);
}

}  // namespace brindle

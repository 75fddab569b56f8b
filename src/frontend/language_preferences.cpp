/*
 * Stores the device's language number once and sets a flag that makes later calls leave the
 * language preference alone.
 */
#include "frontend/language_preferences.h"

#include "platform/storage/preferences.h"
#include "shared/preference_keys.h"

namespace brindle {

void applyFirstStartLanguage(eng::Preferences& prefs, int deviceLanguage) {
  if (pref::read(prefs, pref::options::LanguageSet) == 1) return;
  prefs.setInt(pref::Language, deviceLanguage);
  prefs.setInt(pref::LanguageSet, 1);
}

}  // namespace brindle

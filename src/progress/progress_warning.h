#pragma once
// The player's one warning that progress is not being kept: a file holding it (the save
// record, the match statistics, the preferences) could not be read at the start and still
// cannot be, so it is not replaced and wins of this run would look saved without being so.
// Shown once per run as a toast, on the options screen's own toast where that screen is,
// elsewhere over the running scene; in the language of the "Language" preference.
#include <string>

namespace brindle {

inline constexpr double kProgressWarningSeconds = 3.0;

// "Progress cannot be saved" in the language's words; English for any other number.
const std::string& progressCannotBeSavedText(int language);

// Logs a line each time; shows the toast only the first time in the run.
void warnProgressCannotBeSaved();

}  // namespace brindle

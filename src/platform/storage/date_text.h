#pragma once
// The local date and time as a player of the current locale writes it: the short date, a
// blank, the long time. The patterns are our own for the game's six languages, with an
// ISO-like form for every other locale, so no installed locale data is needed.
#include <ctime>
#include <string>
#include <string_view>

namespace eng {

// The locale that decides how times are written: LC_ALL, else LC_TIME, else LANG (the
// first that is set and not empty); empty when none is.
std::string timeLocaleName();

// For a broken-down local time and a locale name such as "de_DE.UTF-8":
//   English  12/25/2026 3:07:09 PM     German   25.12.2026 15:07:09
//   French   25/12/2026 15:07:09       Spanish  25/12/2026 15:07:09
//   Italian  25/12/2026 15:07:09       Portuguese 25/12/2026 15:07:09
//   others   2026-12-25 15:07:09
std::string shortDateLongTime(const std::tm& local, std::string_view localeName);

// The engine's wall-clock time now, in local time, for the current locale.
std::string currentDateTimeText();

}  // namespace eng

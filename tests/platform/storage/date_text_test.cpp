// The date and time text of the cloud save in the player's locale.
#include "platform/storage/date_text.h"

#include <gtest/gtest.h>

#include "../../support/scoped_environment.h"

namespace {

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11. The
// weekday and the day of the year stay zero, so these values suit only formats that do not print
// them.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(DateText, EachLanguageWritesTheShortDateABlankAndTheLongTime) {
  // The language picks the format and the territory does not: en_GB writes 4 March as 3/4/2026,
  // just as en_US does. On the twelve-hour clock hour 0 becomes 12 AM and hour 12 stays 12 PM. A
  // language without a format of its own, "C" and an empty name give year, month, day.
  struct Case {
    const char* locale;
    std::tm time;
    const char* text;
  } cases[] = {
      {"en_US.UTF-8", at(2026, 12, 25, 15, 7, 9), "12/25/2026 3:07:09 PM"},
      {"en_GB", at(2026, 3, 4, 0, 30, 0), "3/4/2026 12:30:00 AM"},
      {"en_US", at(2026, 3, 4, 12, 0, 5), "3/4/2026 12:00:05 PM"},
      {"de_DE.UTF-8", at(2026, 12, 25, 15, 7, 9), "25.12.2026 15:07:09"},
      {"de_AT", at(2026, 3, 4, 9, 5, 1), "04.03.2026 09:05:01"},
      {"fr_FR.UTF-8", at(2026, 3, 4, 9, 5, 1), "04/03/2026 09:05:01"},
      {"es_ES", at(2026, 3, 4, 9, 5, 1), "04/03/2026 09:05:01"},
      {"it_IT", at(2026, 3, 4, 9, 5, 1), "04/03/2026 09:05:01"},
      {"pt_BR.UTF-8", at(2026, 3, 4, 9, 5, 1), "04/03/2026 09:05:01"},
      {"ja_JP.UTF-8", at(2026, 3, 4, 9, 5, 1), "2026-03-04 09:05:01"},
      {"C", at(2026, 3, 4, 9, 5, 1), "2026-03-04 09:05:01"},
      {"", at(2026, 3, 4, 21, 5, 1), "2026-03-04 21:05:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::shortDateLongTime(c.time, c.locale), c.text) << c.locale;
}

TEST(DateText, TheLocaleComesFromLcAllThenLcTimeThenLang) {
  // Each variable names a different language, so the answer tells which one was read. The plain
  // setenv and unsetenv calls below then take them away one by one, and an empty LC_ALL counts as
  // unset.
  testing_support::ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
  testing_support::ScopedEnvironment time("LC_TIME", "fr_FR.UTF-8");
  testing_support::ScopedEnvironment lang("LANG", "en_US.UTF-8");
  EXPECT_EQ(eng::timeLocaleName(), "de_DE.UTF-8");
  ::setenv("LC_ALL", "", 1);
  EXPECT_EQ(eng::timeLocaleName(), "fr_FR.UTF-8");
  ::unsetenv("LC_TIME");
  EXPECT_EQ(eng::timeLocaleName(), "en_US.UTF-8");
  ::unsetenv("LANG");
  EXPECT_EQ(eng::timeLocaleName(), "");
}

}  // namespace

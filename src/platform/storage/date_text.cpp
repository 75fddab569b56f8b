/*
 * Writes a date and time in the pattern of a locale's language. currentDateTimeText takes the time
 * from the wall clock, so a time fixed there shows up here too, converts it to local time and
 * passes it on with the locale name. Only the language counts: a British locale gets the same
 * month-first form as an American one.
 */
#include "platform/storage/date_text.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/services/wall_clock.h"
#include "platform/storage/system_language.h"

namespace eng {

namespace {

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string timeLocaleName() {
  // A variable set to an empty text counts as unset, and the next one is tried.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

std::string shortDateLongTime(const std::tm& local, std::string_view localeName) {
  // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
  const int year = local.tm_year + 1900;
  const int month = local.tm_mon + 1;
  const int day = local.tm_mday;
  const std::string minutesSeconds = twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
  switch (static_cast<SystemLanguage>(systemLanguageFromLocale(localeName))) {
    case SystemLanguage::English: {
      // Hour 0 becomes 12 AM, 12 becomes 12 PM and 15 becomes 3 PM.
      int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
      return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + " " +
             std::to_string(hour12) + ":" + minutesSeconds + (local.tm_hour < 12 ? " AM" : " PM");
    }
    case SystemLanguage::German:
      return twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year) + " " + twoDigits(local.tm_hour) +
             ":" + minutesSeconds;
    case SystemLanguage::French:
    case SystemLanguage::Spanish:
    case SystemLanguage::Italian:
    case SystemLanguage::Portuguese:
      return twoDigits(day) + "/" + twoDigits(month) + "/" + std::to_string(year) + " " + twoDigits(local.tm_hour) +
             ":" + minutesSeconds;
    default:
      return std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day) + " " + twoDigits(local.tm_hour) +
             ":" + minutesSeconds;
  }
}

std::string currentDateTimeText() {
  std::time_t now = std::chrono::system_clock::to_time_t(wallClock().now());
  std::tm local{};
  localtime_r(&now, &local);
  return shortDateLongTime(local, timeLocaleName());
}

}  // namespace eng

#pragma once
// The device language as the game's language numbers, taken from the POSIX locale.
#include <string_view>

namespace eng {

// The numbers are fixed: they are stored in preferences and compared by the game.
enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English = 10,
  Estonian,
  Faroese,
  Finnish,
  French = 14,
  German = 15,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese = 28,
  Romanian,
  Russian = 30,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish = 34,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// A locale name such as "de_DE.UTF-8", "sr_RS@latin", "zh_TW" or "pt-BR". The C and POSIX
// locales and anything not recognised are Unknown (42).
int systemLanguageFromLocale(std::string_view localeName);

// From LC_ALL, else LC_MESSAGES, else LANG: the first one that is set and not empty.
int systemLanguage();

}  // namespace eng

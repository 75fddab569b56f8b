/*
 * Turns a locale name, given or found in the environment, into the number of a SystemLanguage. The
 * name is cut into a language code and the parts after it; the code is looked up in a fixed table,
 * and for Chinese the remaining parts choose between the simplified and traditional values. A name
 * that matches nothing gives Unknown, so callers need no separate error path.
 */
#include "platform/storage/system_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace eng {
namespace {

// One row of the lookup table. Several codes may lead to one language, as nb, nn and no do for
// Norwegian. The codes must be in lower case, because the text compared with them is.
struct CodeLanguage {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639-1 codes, with the withdrawn ones (iw, in) that older systems still report.
constexpr std::array kCodes{
    CodeLanguage{"af", SystemLanguage::Afrikaans},     CodeLanguage{"ar", SystemLanguage::Arabic},
    CodeLanguage{"eu", SystemLanguage::Basque},        CodeLanguage{"be", SystemLanguage::Belarusian},
    CodeLanguage{"bg", SystemLanguage::Bulgarian},     CodeLanguage{"ca", SystemLanguage::Catalan},
    CodeLanguage{"zh", SystemLanguage::Chinese},       CodeLanguage{"cs", SystemLanguage::Czech},
    CodeLanguage{"da", SystemLanguage::Danish},        CodeLanguage{"nl", SystemLanguage::Dutch},
    CodeLanguage{"en", SystemLanguage::English},       CodeLanguage{"et", SystemLanguage::Estonian},
    CodeLanguage{"fo", SystemLanguage::Faroese},       CodeLanguage{"fi", SystemLanguage::Finnish},
    CodeLanguage{"fr", SystemLanguage::French},        CodeLanguage{"de", SystemLanguage::German},
    CodeLanguage{"el", SystemLanguage::Greek},         CodeLanguage{"he", SystemLanguage::Hebrew},
    CodeLanguage{"iw", SystemLanguage::Hebrew},        CodeLanguage{"hu", SystemLanguage::Hungarian},
    CodeLanguage{"is", SystemLanguage::Icelandic},     CodeLanguage{"id", SystemLanguage::Indonesian},
    CodeLanguage{"in", SystemLanguage::Indonesian},    CodeLanguage{"it", SystemLanguage::Italian},
    CodeLanguage{"ja", SystemLanguage::Japanese},      CodeLanguage{"ko", SystemLanguage::Korean},
    CodeLanguage{"lv", SystemLanguage::Latvian},       CodeLanguage{"lt", SystemLanguage::Lithuanian},
    CodeLanguage{"no", SystemLanguage::Norwegian},     CodeLanguage{"nb", SystemLanguage::Norwegian},
    CodeLanguage{"nn", SystemLanguage::Norwegian},     CodeLanguage{"pl", SystemLanguage::Polish},
    CodeLanguage{"pt", SystemLanguage::Portuguese},    CodeLanguage{"ro", SystemLanguage::Romanian},
    CodeLanguage{"ru", SystemLanguage::Russian},       CodeLanguage{"sh", SystemLanguage::SerboCroatian},
    CodeLanguage{"sr", SystemLanguage::SerboCroatian}, CodeLanguage{"hr", SystemLanguage::SerboCroatian},
    CodeLanguage{"bs", SystemLanguage::SerboCroatian}, CodeLanguage{"sk", SystemLanguage::Slovak},
    CodeLanguage{"sl", SystemLanguage::Slovenian},     CodeLanguage{"es", SystemLanguage::Spanish},
    CodeLanguage{"sv", SystemLanguage::Swedish},       CodeLanguage{"th", SystemLanguage::Thai},
    CodeLanguage{"tr", SystemLanguage::Turkish},       CodeLanguage{"uk", SystemLanguage::Ukrainian},
    CodeLanguage{"vi", SystemLanguage::Vietnamese},
};

std::string lowercase(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese is the one language told apart by its script: the parts after the language
// code ("CN", "Hant", "Hans_CN") decide it.
SystemLanguage chineseVariant(std::string_view rest) {
  // The first part that is recognised decides, so "Hans_HK" is simplified although "HK" alone
  // would be traditional. Parts that say nothing are skipped.
  while (!rest.empty()) {
    size_t end = rest.find_first_of("_-");
    std::string part = lowercase(rest.substr(0, end));
    if (part == "hans" || part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return SystemLanguage::ChineseTraditional;
    // This was the last part. Going on would wrap end + 1 to 0, remove nothing and loop for ever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // Reached by a bare "zh" and by parts that name neither script nor a listed region.
  return SystemLanguage::Chinese;
}

}  // namespace

int systemLanguageFromLocale(std::string_view localeName) {
  // language[_territory][.codeset][@modifier]; BCP 47 tags use '-' instead of '_'.
  std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
  // The codeset is already cut off here, so the dash in "UTF-8" cannot be taken for a separator.
  // "de_DE.UTF-8" has become "de_DE", which splits into "de" and "DE".
  size_t languageEnd = name.find_first_of("_-");
  std::string code = lowercase(name.substr(0, languageEnd));
  std::string_view rest = languageEnd == std::string_view::npos ? std::string_view() : name.substr(languageEnd + 1);
  for (const CodeLanguage& entry : kCodes) {
    // The whole code must match: "fil_PH" is not taken for Finnish, whose code is "fi".
    if (entry.code != code) continue;
    SystemLanguage language = entry.language == SystemLanguage::Chinese ? chineseVariant(rest) : entry.language;
    return static_cast<int>(language);
  }
  return static_cast<int>(SystemLanguage::Unknown);  // also "C" and "POSIX"
}

// The first variable that is set decides, even if its language is unknown: LC_ALL=C gives Unknown
// although LANG may be de_DE. Dates consult LC_TIME where this consults LC_MESSAGES, so the two
// can follow different languages.
int systemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return systemLanguageFromLocale(value);
  }
  return static_cast<int>(SystemLanguage::Unknown);
}

}  // namespace eng

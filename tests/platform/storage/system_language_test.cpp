/*
 * Checks how a locale name maps to a language number, and which environment variable decides the
 * language of the running system. A table of names goes through systemLanguageFromLocale first.
 * The fixture tests then set or unset LC_ALL, LC_MESSAGES and LANG and ask systemLanguage for its
 * answer. These variables belong to the whole process, so the fixture saves them before a test and
 * puts them back after it.
 */
#include "platform/storage/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(SystemLanguage, LocaleNamesGiveFixedNumbers) {
  struct Case {
    const char* locale;
    int number;
  };
  // The territory and encoding are ignored outside Chinese: en, en_GB and en_US.UTF-8 give 10. Old
  // and new codes of a language share a number, as iw and he do with 17. Chinese needs more than
  // its code: zh alone gives 6, zh_CN 40 and zh_TW 41. Names that match no language give 42, not
  // an error.
  const Case cases[] = {
      {"af_ZA.UTF-8", 0},
      {"ar_EG", 1},
      {"eu_ES", 2},
      {"be_BY", 3},
      {"bg_BG", 4},
      {"ca_ES", 5},
      {"cs_CZ", 7},
      {"da_DK", 8},
      {"nl_NL", 9},
      {"en_US.UTF-8", 10},
      {"en_GB", 10},
      {"en", 10},
      {"et_EE", 11},
      {"fo_FO", 12},
      {"fi_FI", 13},
      {"fr_FR.UTF-8", 14},
      {"fr_CA", 14},
      {"de_DE.UTF-8", 15},
      {"de_AT@euro", 15},
      {"el_GR", 16},
      {"he_IL", 17},
      {"iw_IL", 17},
      {"hu_HU", 18},
      {"is_IS", 19},
      {"id_ID", 20},
      {"in_ID", 20},
      {"it_IT", 21},
      {"ja_JP.UTF-8", 22},
      {"ko_KR", 23},
      {"lv_LV", 24},
      {"lt_LT", 25},
      {"no_NO", 26},
      {"nb_NO.UTF-8", 26},
      {"nn_NO", 26},
      {"pl_PL", 27},
      {"pt_BR.UTF-8", 28},
      {"pt_PT", 28},
      {"ro_RO", 29},
      {"ru_RU.KOI8-R", 30},
      {"sh_YU", 31},
      {"sr_RS@latin", 31},
      {"hr_HR", 31},
      {"bs_BA", 31},
      {"sk_SK", 32},
      {"sl_SI", 33},
      {"es_ES.UTF-8", 34},
      {"es_MX", 34},
      {"sv_SE", 35},
      {"th_TH", 36},
      {"tr_TR", 37},
      {"uk_UA", 38},
      {"vi_VN", 39},
      // Chinese by script or territory.
      {"zh", 6},
      {"zh.UTF-8", 6},
      {"zh_CN.UTF-8", 40},
      {"zh_SG", 40},
      {"zh_Hans", 40},
      {"zh-Hans-CN", 40},
      {"zh_TW.Big5", 41},
      {"zh_HK", 41},
      {"zh_MO", 41},
      {"zh_Hant", 41},
      {"zh-Hant-HK", 41},
      // Other spellings.
      {"EN_us", 10},
      {"pt-BR", 28},
      {"de", 15},
      // Not a language.
      {"C", 42},
      {"POSIX", 42},
      {"C.UTF-8", 42},
      {"", 42},
      {"xx_XX", 42},
      {"english", 42},
      {"e", 42},
      {"_US", 42},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::systemLanguageFromLocale(c.locale), c.number) << c.locale;
}

class SystemLanguageFromEnvironment : public testing::Test {
 protected:
  // Copies the values into strings, because a pointer from getenv may go stale once setenv or
  // unsetenv runs.
  void SetUp() override {
    for (const char* name : kNames)
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
  }
  // Unsetting comes first, so a variable that was absent before the test is absent again
  // afterwards.
  void TearDown() override {
    for (const char* name : kNames) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }
  // A null argument removes the variable, while "" sets it to an empty value.
  static void set(const char* allValue, const char* messagesValue, const char* langValue) {
    const char* values[] = {allValue, messagesValue, langValue};
    for (int i = 0; i < 3; ++i)
      if (values[i])
        ::setenv(kNames[i], values[i], 1);
      else
        ::unsetenv(kNames[i]);
  }
  // The order matters: set() pairs its arguments with these names by index.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SystemLanguageFromEnvironment, FirstSetVariableWinsInPosixOrder) {
  set("de_DE.UTF-8", "fr_FR", "it_IT");
  EXPECT_EQ(eng::systemLanguage(), 15);
  set(nullptr, "fr_FR", "it_IT");
  EXPECT_EQ(eng::systemLanguage(), 14);
  set("", "", "it_IT");  // empty counts as unset
  EXPECT_EQ(eng::systemLanguage(), 21);
  set(nullptr, nullptr, "C");
  EXPECT_EQ(eng::systemLanguage(), 42);
  set(nullptr, nullptr, nullptr);
  EXPECT_EQ(eng::systemLanguage(), 42);
}

}  // namespace

/*
 * Fills the label once, in Start, from the scene's level settings and the stored language. Nothing
 * here writes it again, so a language changed later does not show until Start runs on a new
 * component.
 */
#include "level/level_number_text.h"

#include <array>
#include <string>
#include <utility>

#include "level/level_information.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

constexpr const char* kEnglish = "Level";
constexpr std::array<std::pair<int, const char*>, 6> kWord{{
    {language::English, kEnglish},
    {language::French, "Niveau"},
    {language::German, "Level"},
    {language::Italian, "Livello"},
    {language::Portuguese, "N\xC3\xADvel"},
    {language::Spanish, "Nivel"},
}};

}  // namespace

// Language French and level 7 give "Niveau 7"; the number follows one space, without padding.
std::string LevelNumberText::label(int levelNumber, int language) {
  return std::string(language::rowFor(kWord, kEnglish, language)) + " " + std::to_string(levelNumber);
}

void LevelNumberText::Start() {
  eng::Engine& engine = eng::Engine::current();
  if (!text) text = gameObject().getComponent<eng::Text>();
  eng::Text* shown = text.get();
  const LevelInformation* level = engine.findObjectOfType<LevelInformation>();
  // A missing text ends the method silently, before the level check, so the log line below appears
  // only when there was a text to fill.
  if (!shown) return;
  if (!level) {
    eng::log("LevelNumberText: no level settings in this scene; the level number stays empty");
    return;
  }
  shown->setText(label(level->levelNumber, pref::read(engine.prefs(), pref::level_screens::Language)));
}

ENG_KIND(LevelNumberText) { k.field("text", &LevelNumberText::text); }

}  // namespace brindle

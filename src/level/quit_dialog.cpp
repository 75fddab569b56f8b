/*
 * Picks the question and button texts by the stored language number when the dialog starts and
 * writes them into three text objects. The two operations registered at the end are called by
 * name: one asks the engine to quit, the other destroys the dialog's own object.
 */
#include "level/quit_dialog.h"

#include <array>
#include <string>
#include <utility>

#include "frontend/quit_button.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

struct Texts {
  const char* question;
  const char* quit;
  const char* stay;
};

constexpr Texts kEnglish{"Quit Brindle?", "Quit", "Stay"};
// In the Spanish row the hex escape ends at the S because S is not a hex digit; a word starting
// with A to F would be swallowed into the escape.
constexpr std::array<std::pair<int, Texts>, 6> kTexts{{
    {language::English, kEnglish},
    {language::French, {"Quitter Brindle ?", "Quitter", "Rester"}},
    {language::German, {"Brindle beenden?", "Beenden", "Bleiben"}},
    {language::Italian, {"Uscire da Brindle?", "Esci", "Resta"}},
    {language::Portuguese, {"Sair do Brindle?", "Sair", "Ficar"}},
    {language::Spanish, {"\xC2\xBFSalir de Brindle?", "Salir", "Quedarse"}},
}};

// A reference with no text object behind it is skipped, so the other texts are still set.
void setText(const eng::Ref<eng::Text>& text, const char* value) {
  if (eng::Text* t = text.get()) t->setText(value);
}

}  // namespace

void QuitDialog::Start() {
  const int languageNumber = pref::read(eng::Engine::current().prefs(), pref::level_screens::Language);
  const Texts& texts = language::rowFor(kTexts, kEnglish, languageNumber);
  setText(questionText, texts.question);
  setText(quitText, texts.quit);
  setText(stayText, texts.stay);
  // Where the game cannot end itself (a browser tab), only Stay is offered.
  hideQuitButtonWhereTheGameCannotQuit(quitText.get());
}

void QuitDialog::Quit() { eng::Engine::current().requestQuit(); }

void QuitDialog::Stay() { eng::Engine::current().destroy(&gameObject()); }

ENG_KIND(QuitDialog) {
  k.field("questionText", &QuitDialog::questionText);
  k.field("quitText", &QuitDialog::quitText);
  k.field("stayText", &QuitDialog::stayText);
  k.op("Quit", &QuitDialog::Quit);
  k.op("Stay", &QuitDialog::Stay);
}

}  // namespace brindle

/*
 * Checks which texts, fonts and button states the start screen's options show for a language
 * number. The helpers flatten the screen's labels into a list and build the expected list from a
 * short row, so one comparison covers them together. A run is given a stored language or a device
 * language, started, and then changed by button presses or direct calls. The preferences Language
 * and LanguageSet carry the choice from one start to the next, and the tests cover starts with and
 * without them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frontend/option.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "start_screen_support.h"

namespace {

using start_screen_test::settledLanguage;
using start_screen_test::StartScreenRun;

// The two fonts expected below; Portuguese, number 28, is the one language here that uses Arial.
constexpr const char* kTree = "CabinSketch-Bold.ttf";
constexpr const char* kArial = "Arial.ttf";

// The eleven labels in the screen's order: start, options twice, quit, language twice,
// back three times (the colour page's last), colour twice.
struct Labels {
  // backColour is apart from back because a language without its own row changes the other back
  // labels and leaves the colour page as it was.
  std::string start, options, quit, language, back, backColour, colour;
};

// The order here must match expected() position by position, since the two lists are compared as
// wholes.
std::vector<std::string> shown(brindle::Option& o) {
  std::vector<std::string> all;
  for (const auto* text : {&o.startButtonText, &o.optionsButtonText, &o.optionsText, &o.exitButtonText,
                           &o.languageButtonText, &o.languageText, &o.backButtonText, &o.backButtonTextTwo,
                           &o.backButtonColorText, &o.changeColorButton, &o.changeColorText}) {
    // A missing label fails the test but still adds a placeholder, so the list keeps its eleven
    // entries and the later ones stay comparable.
    EXPECT_TRUE(*text);
    all.push_back(*text ? (*text)->text : "<missing>");
  }
  return all;
}

std::vector<std::string> fonts(brindle::Option& o) {
  std::vector<std::string> all;
  for (const auto* text : {&o.startButtonText, &o.optionsButtonText, &o.optionsText, &o.exitButtonText,
                           &o.languageButtonText, &o.languageText, &o.backButtonText, &o.backButtonTextTwo,
                           &o.backButtonColorText, &o.changeColorButton, &o.changeColorText})
    all.push_back(*text ? (*text)->font : "<missing>");
  return all;
}

// Spreads the seven words over the eleven labels: for number 15, Einstellungen is expected at
// places 2 and 3 and Sprache at 5 and 6.
std::vector<std::string> expected(const Labels& l) {
  return {l.start, l.options, l.options,    l.quit,   l.language, l.language,
          l.back,  l.back,    l.backColour, l.colour, l.colour};
}

struct Row {
  int number;
  Labels labels;
  const char* font;
};

// The colour page's three texts as the screen was built: another number leaves them.
const Labels kFallback{"Start", "Options", "Quit", "Language", "Back", "Back", "Color Change"};

// Numbers 42 and 0 have no texts of their own and show kFallback, which has to be defined above
// this table to be initialised first.
const std::array<Row, 8> kRows{{
    {10, {"Start", "Options", "Quit", "Language", "Back", "Back", "Color Change"}, kTree},
    {14, {"Démarrer", "Réglages", "Quitter", "Langues", "Retour", "Retour", "Changer de couleur"}, kTree},
    {15, {"Starten", "Einstellungen", "Verlassen", "Sprache", "Zurück", "Zurück", "Farbe ändern"}, kTree},
    {21, {"Lancia", "Impostazioni", "Lascia", "Lingua", "Indietro", "Indietro", "Cambia colore"}, kTree},
    {28, {"Começar", "Definições", "Desistir", "Língua", "Retornar", "Retornar", "Mudar cor"}, kArial},
    {34, {"Inicie", "Configuración", "Deja", "Idioma", "Volver", "Volver", "Cambiar el color"}, kTree},
    {42, kFallback, kTree},
    {0, kFallback, kTree},
}};

TEST(OptionLanguages, EachStoredLanguageShowsItsRowInItsFontFromTheStart) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.number);
    StartScreenRun run;
    run.start(settledLanguage(row.number));
    EXPECT_EQ(shown(run.option()), expected(row.labels));
    EXPECT_EQ(fonts(run.option()), std::vector<std::string>(11, row.font));
    EXPECT_EQ(run.option().currentLanguage(), row.number);
  }
}

// The button of each language, in the screen's order, and the row it brings.
TEST(OptionLanguages, EachLanguageButtonRelabelsAtOnceAndShowsItselfChosen) {
  // The position in this list is also the index in buttonLanguageArray, which the check of the
  // marked button relies on.
  const std::array<int, 6> buttonOrder{10, 15, 34, 14, 21, 28};
  StartScreenRun run;
  // Starts from 42, which has no button, so the first press already has to change the stored
  // number.
  run.start(settledLanguage(42));
  run.openLanguagePage();
  for (std::size_t position = 0; position < buttonOrder.size(); ++position) {
    const int number = buttonOrder[position];
    SCOPED_TRACE(number);
    run.press("Options/LanguagePage/Language" + std::to_string(number));
    const Row* row = nullptr;
    for (const Row& r : kRows)
      if (r.number == number) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shown(run.option()), expected(row->labels));
    EXPECT_EQ(fonts(run.option()), std::vector<std::string>(11, row->font));
    EXPECT_EQ(run.engine().prefs().getInt("Language", -1), number);
    // The chosen button cannot be pressed again: after number 34, index 2 is off and the other
    // five are on.
    for (std::size_t b = 0; b < run.option().buttonLanguageArray.size(); ++b)
      EXPECT_EQ(run.option().buttonLanguageArray[b]->interactable, b != position) << b;
  }
  // From Portuguese on to French: every label goes back to the tree font.
  run.press("Options/LanguagePage/Language14");
  EXPECT_EQ(fonts(run.option()), std::vector<std::string>(11, kTree));
}

// The cloud buttons' words and the check boxes' captions, pressed language by language and
// back to one without a row of its own, which shows them in English.
TEST(OptionLanguages, TheCloudButtonsAndCheckBoxCaptionsFollowTheLanguageInItsFont) {
  struct Captions {
    int number;
    std::vector<std::string> texts;  // save, load, control, shot path
    const char* font;
  };
  const std::array<Captions, 7> cases{{
      {15, {"Sichern", "Laden", "Umkehren", "Flugbahn"}, kTree},
      {34, {"Guardar", "Cargar", "Invertir", "Trayecto"}, kTree},
      {14, {"Sauver", "Charger", "Inverser", "Trajet"}, kTree},
      {21, {"Salva", "Carica", "Inverti", "Traccia"}, kTree},
      {28, {"Gravar", "Carregar", "Inverter", "Trajeto"}, kArial},
      {10, {"Save", "Load", "Invert aim", "Shot path"}, kTree},
      {22, {"Save", "Load", "Invert aim", "Shot path"}, kTree},
  }};
  StartScreenRun run;
  // Begins in Portuguese, so that the first case has to change the font as well as the words.
  run.start(settledLanguage(28));
  ASSERT_EQ(run.option().googlePlayLoadText->text, "Carregar");
  run.openLanguagePage();
  for (const Captions& c : cases) {
    SCOPED_TRACE(c.number);
    // No button exists for 22, so these calls take the place of a press.
    if (c.number == 22) {
      run.option().SetGameLanguage(22);
      run.option().ChangeActiveLanguageButtons();
    } else {
      run.press("Options/LanguagePage/Language" + std::to_string(c.number));
    }
    brindle::Option& o = run.option();
    std::vector<std::string> texts, fontsUsed;
    for (const auto* text : {&o.googlePlaySaveText, &o.googlePlayLoadText, &o.controlText, &o.shotPathText}) {
      ASSERT_TRUE(*text);
      texts.push_back((*text)->text);
      fontsUsed.push_back((*text)->font);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(fontsUsed, std::vector<std::string>(4, c.font));
  }
}

TEST(OptionLanguages, TheButtonsMarkingIsNotRefreshedAtStart) {
  StartScreenRun run;
  run.start(settledLanguage(15));
  // Even the button of the current language, 15, is still free here; the marking comes when a
  // language is chosen.
  for (const auto& button : run.option().buttonLanguageArray) EXPECT_TRUE(button->interactable);
}

TEST(OptionLanguages, AfterAFallbackLanguageTheColourPageKeepsTheRowAppliedLast) {
  StartScreenRun run;
  run.start(settledLanguage(15));
  // 22 has no row: the main labels turn to English, while the two colour page texts keep the
  // German of 15.
  run.option().SetGameLanguage(22);
  run.option().ChangeActiveLanguageButtons();
  EXPECT_EQ(run.option().changeColorText->text, "Farbe ändern");
  EXPECT_EQ(run.option().backButtonColorText->text, "Zurück");
  EXPECT_EQ(run.option().backButtonText->text, "Back");
  // A language without a button marks the first one.
  EXPECT_FALSE(run.option().buttonLanguageArray[0]->interactable);
}

struct FirstStart {
  const char* lang;
  int stored;
  const char* startLabel;
};

TEST(OptionLanguages, TheFirstStartTakesTheDeviceLanguageWhateverItIs) {
  // ja_JP gives 22, which has no row of its own, and "C" gives 42; both are stored as they are and
  // show English.
  for (FirstStart c : {FirstStart{"de_DE.UTF-8", 15, "Starten"}, FirstStart{"fr_FR.UTF-8", 14, "Démarrer"},
                       FirstStart{"ja_JP.UTF-8", 22, "Start"}, FirstStart{"pt_BR.UTF-8", 28, "Começar"},
                       FirstStart{"C", 42, "Start"}}) {
    SCOPED_TRACE(c.lang);
    StartScreenRun run(c.lang);
    run.start();
    // The fallback -1 is no language number, so a missing entry cannot pass.
    EXPECT_EQ(run.engine().prefs().getInt("Language", -1), c.stored);
    EXPECT_EQ(run.engine().prefs().getInt("LanguageSet", -1), 1);
    EXPECT_EQ(run.option().startButtonText->text, c.startLabel);
    if (c.stored == 22) {
      // The colour page keeps the texts it was built with.
      EXPECT_EQ(run.option().changeColorText->text, "Color Change");
      EXPECT_EQ(run.option().backButtonColorText->text, "Back");
    }
  }
}

TEST(OptionLanguages, OnceSetOnlyThePlayersChoiceChangesTheLanguage) {
  StartScreenRun run("fr_FR.UTF-8");
  run.start();
  ASSERT_EQ(run.option().startButtonText->text, "Démarrer");
  run.openLanguagePage();
  run.press("Options/LanguagePage/Language15");
  // The device now says Spanish, but LanguageSet is already stored, so the player's German must
  // stay.
  run.setDeviceLanguage("es_ES.UTF-8");
  run.start();
  EXPECT_EQ(run.engine().prefs().getInt("Language", -1), 15);
  EXPECT_EQ(run.option().startButtonText->text, "Starten");
}

TEST(OptionLanguages, ALanguageMissingAfterTheFirstStartReadsAsZero) {
  StartScreenRun run("de_DE.UTF-8");
  // With LanguageSet at 1 the device's German is not taken, and with no Language stored the number
  // reads as 0, whose texts are the English fallback.
  run.start([](eng::Engine& engine) { engine.prefs().setInt("LanguageSet", 1); });
  EXPECT_FALSE(run.engine().prefs().hasKey("Language"));
  EXPECT_EQ(run.option().currentLanguage(), 0);
  EXPECT_EQ(run.option().startButtonText->text, "Start");
}

}  // namespace

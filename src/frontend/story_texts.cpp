/*
 * Looks up the intro messages and the closing messages by language number, each from a table of
 * six rows with a fallback for other numbers. The tables are static locals: they are built on the
 * first call and live until the program ends, so the functions can return references to them.
 */
#include "frontend/story_texts.h"

#include <utility>

#include "shared/language_numbers.h"

namespace brindle::story {

namespace {

// Only the English intro is translated so far: every other language shows a one-word
// label first and the shared draft of the other four messages.
IntroMessages draftMessages(std::string first) {
  // These four messages differ from the English intro only in their opening words, such as "Wir
  // are" for "We are". A change to the story therefore has to be made both here and in the English
  // row.
  return {std::move(first), "Wir are the four gods of the forest.",
          "Der other three gods got already catched and locked.",
          "Sie are close and try to catch me. I try to lure them away.",
          "Gehe forth my friend and free us all so that the forest can continue to flourish. "};
}

}  // namespace

const IntroMessages& introMessagesFor(int language) {
  // Only the English row spells out all five messages; the others pass their label to
  // draftMessages. A finished translation replaces that call with five strings of its own, and the
  // other languages keep the draft.
  static const std::array<std::pair<int, IntroMessages>, 6> rows{{
      {language::English,
       {"Hello, Brindle. You are our last hope to save this forest.", "We are the four gods of the forest.",
        "The other three gods got already catched and locked.",
        "They are close and try to catch me. I try to lure them away.",
        "Go forth my friend and free us all so that the forest can continue to flourish. "}},
      {language::French, draftMessages("French")},
      {language::German, draftMessages("German.")},
      {language::Italian, draftMessages("Italian")},
      {language::Portuguese, draftMessages("Portuguese")},
      {language::Spanish, draftMessages("Spanish")},
  }};
  // A number without a row does not get the real English intro: it gets the label "English"
  // followed by the four draft messages.
  static const IntroMessages fallback = draftMessages("English");
  return language::rowFor(rows, fallback, language);
}

const Endings& endingsFor(int language) {
  // Declared before the table because the English row is copied from it; it also serves as the
  // fallback, so here an unknown number does read the same words as English.
  static const Endings english{"Thanks Brindle! Finally we are free and can take care of the forest!",
                               "Thanks Brindle! Finally the factory was destroyed!"};
  static const std::array<std::pair<int, Endings>, 6> rows{{
      {language::English, english},
      {language::French,
       {"Merci Brindle! Enfin, nous sommes libres et pouvons prendre soin de la forêt !",
        "Merci Brindle! Enfin l'usine est détruite!"}},
      {language::German,
       {"Danke Brindle! Endlich sind wir frei und können uns um den Wald kümmern!",
        "Danke Brindle! Endlich wurde die Fabrik zerstört!"}},
      {language::Italian,
       {"Grazie Brindle! Finalmente siamo liberi e possiamo prenderci cura della foresta!",
        "Grazie Brindle! Alla fine la fabbrica viene distrutta!"}},
      {language::Portuguese,
       {"Obrigado Brindle! Finalmente estamos livres e podemos cuidar da floresta!",
        "Obrigado Brindle! Finalmente a fábrica é destruída!"}},
      {language::Spanish,
       {"Gracias Brindle! Por fin somos libres y podemos cuidar el bosque!",
        "Gracias Brindle! Finalmente la fábrica es destruida.!"}},
  }};
  return language::rowFor(rows, english, language);
}

}  // namespace brindle::story

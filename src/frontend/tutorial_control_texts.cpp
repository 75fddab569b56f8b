/*
 * Picks the one-line control hint for an input device and a language. controlLineFor chooses by
 * device, and the two helpers look up the language in tables built on first use. Every path
 * returns a reference to a static string, so a caller can hold on to it without a copy. An empty
 * result is the signal on which TutorialControlLine hides its panel.
 */
#include "frontend/tutorial_control_texts.h"

#include <array>
#include <utility>

#include "shared/language_numbers.h"

namespace brindle::tutorial {

namespace {

using Rows = std::array<std::pair<int, std::string>, 6>;

// Neighbouring string literals are joined with nothing in between, so each piece but the last must
// keep its trailing blank: without it, "shoot, " and "right-click" would run together. The comma
// belongs only after the whole pair.
const std::string& mouseAndKeyboard(int language) {
  static const Rows rows{{
      {language::English,
       "Mouse: point to aim, hold the left button or W for power, release to shoot, "
       "right-click to cancel."},
      {language::French,
       "Souris : visez avec le pointeur, maintenez le bouton gauche ou W pour la puissance, "
       "relâchez pour tirer, clic droit pour annuler."},
      {language::German,
       "Maus: mit dem Zeiger zielen, linke Taste oder W für Kraft halten, loslassen zum "
       "Schießen, Rechtsklick bricht ab."},
      {language::Italian,
       "Mouse: mira con il puntatore, tieni premuto il tasto sinistro o W per la potenza, "
       "rilascia per tirare, clic destro per annullare."},
      {language::Portuguese,
       "Mouse: mire com o ponteiro, segure o botão esquerdo ou W para mais força, solte "
       "para atirar, clique direito para cancelar."},
      {language::Spanish,
       "Ratón: apunta con el puntero, mantén el botón izquierdo o W para más fuerza, suelta "
       "para disparar, clic derecho para cancelar."},
  }};
  // The fallback is whatever row stands first, so English has to stay at the top; with French
  // there, an unknown number would get the French hint.
  return language::rowFor(rows, rows[0].second, language);
}

// A and B stand for the south and east buttons whatever the pad prints on them.
const std::string& pad(int language) {
  // Kept in step with the mouse table by hand: a new language needs a row in both, and the row
  // count in Rows must grow with them.
  static const Rows rows{{
      {language::English,
       "Pad: left stick to aim, hold A or the right trigger for power, release to shoot, "
       "B to go back."},
      {language::French,
       "Manette : visez avec le stick gauche, maintenez A ou la gâchette droite pour la "
       "puissance, relâchez pour tirer, B pour revenir."},
      {language::German,
       "Gamepad: mit dem linken Stick zielen, A oder den rechten Trigger für Kraft halten, "
       "loslassen zum Schießen, B geht zurück."},
      {language::Italian,
       "Controller: mira con la levetta sinistra, tieni premuto A o il grilletto destro per "
       "la potenza, rilascia per tirare, B per tornare."},
      {language::Portuguese,
       "Controle: mire com o analógico esquerdo, segure A ou o gatilho direito para mais "
       "força, solte para atirar, B para voltar."},
      {language::Spanish,
       "Mando: apunta con el stick izquierdo, mantén A o el gatillo derecho para más fuerza, "
       "suelta para disparar, B para volver."},
  }};
  return language::rowFor(rows, rows[0].second, language);
}

}  // namespace

const std::string& controlLineFor(eng::InputDevice device, int language) {
  // Static because the function returns a reference; an ordinary local string would be gone by the
  // time the caller read it.
  static const std::string none;
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a device is added.
  switch (device) {
    case eng::InputDevice::MouseAndKeyboard:
      return mouseAndKeyboard(language);
    case eng::InputDevice::Pad:
      return pad(language);
    case eng::InputDevice::Touch:
      return none;
  }
  // Reached only by a value outside the three cases, which is treated like touch and shows no
  // hint.
  return none;
}

}  // namespace brindle::tutorial

#include "frontend/tutorial_control_texts.h"

#include <array>
#include <utility>

#include "frontend/language_numbers.h"

namespace brindle::tutorial {

namespace {

using Rows = std::array<std::pair<int, std::string>, 6>;

const std::string& mouseAndKeyboard(int language) {
  static const Rows rows{{
      {language::English, "Mouse: point to aim, hold the left button or W for power, release to shoot, "
                          "right-click to cancel."},
      {language::French, "Souris : visez avec le pointeur, maintenez le bouton gauche ou W pour la puissance, "
                         "relâchez pour tirer, clic droit pour annuler."},
      {language::German, "Maus: mit dem Zeiger zielen, linke Taste oder W für Kraft halten, loslassen zum "
                         "Schießen, Rechtsklick bricht ab."},
      {language::Italian, "Mouse: mira con il puntatore, tieni premuto il tasto sinistro o W per la potenza, "
                          "rilascia per tirare, clic destro per annullare."},
      {language::Portuguese, "Mouse: mire com o ponteiro, segure o botão esquerdo ou W para mais força, solte "
                             "para atirar, clique direito para cancelar."},
      {language::Spanish, "Ratón: apunta con el puntero, mantén el botón izquierdo o W para más fuerza, suelta "
                          "para disparar, clic derecho para cancelar."},
  }};
  return language::rowFor(rows, rows[0].second, language);
}

}  // namespace

const std::string& controlLineFor(eng::InputDevice device, int language) {
  static const std::string none;
  switch (device) {
    case eng::InputDevice::MouseAndKeyboard: return mouseAndKeyboard(language);
    case eng::InputDevice::Touch: return none;
  }
  return none;
}

}  // namespace brindle::tutorial

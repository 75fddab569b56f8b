/*
 * Looks up the tips of the first three levels by language number. Each function keeps its own
 * table and a separate fallback row, and hands both to the shared row lookup with the number asked
 * for. The tables are function-local statics, built on the first call, so a reference to a row
 * does not die with the call that returned it.
 */
#include "frontend/tutorial_texts.h"

#include <utility>

#include "shared/language_numbers.h"

namespace brindle::tutorial {

using Tips = std::array<std::string, 3>;

const Tips& firstLevelTipsFor(int language) {
  // The array's size is written out, so a new language needs the 6 raised along with its row. A
  // seventh row under 6 does not compile, while a size of 7 with six rows adds an entry with
  // number 0 and empty tips.
  static const std::array<std::pair<int, Tips>, 6> rows{{
      {language::English,
       {"1. Tap the screen.", "2. Move the finger for more power.", "3. Release your finger and reach the portal."}},
      {language::French,
       {"1. Touchez sur l'écran.", "2. Déplacez le doigt pour plus de puissance.",
        "3. Relâchez votre doigt et atteignez le portail."}},
      {language::German,
       {"1. Tippe auf den Bildschirm.", "2. Bewegen den Finger für mehr Kraft.",
        "3. Lass den Finger los und erreiche das Portal."}},
      {language::Italian,
       {"1. Toccare lo schermo.", "2. Spostare il dito per ottenere maggiore potenza.",
        "3. Rilasciate il dito e raggiungete il portale."}},
      {language::Portuguese,
       {"1. Toque na tela.", "2. Mova o dedo para mais poder.", "3. Solte o dedo e alcance o portal."}},
      {language::Spanish,
       {"1. Toca la pantalla.", "2. Mueve el dedo para obtener más potencia.", "3. Suelta el dedo y llega al portal."}},
  }};
  // Not a copy of the English row: the first tip here has no full stop, so the two have to be
  // edited separately.
  static const Tips fallback{"1. Tap the screen", "2. Move the finger for more power.",
                             "3. Release your finger and reach the portal."};
  return language::rowFor(rows, fallback, language);
}

const std::string& secondLevelTipFor(int language) {
  static const std::array<std::pair<int, std::string>, 6> rows{{
      {language::English, "Move the finger back to the first tap, to cancel the shot."},
      {language::French, "Ramenez le doigt sur la première touche, pour annuler le tir."},
      {language::German, "Bewege den Finger auf die erste Berührung zurück, um den Schuss abzubrechen."},
      {language::Italian, "Spostare il dito indietro al primo tocco, per annullare lo scatto."},
      {language::Portuguese, "Mova o dedo de volta para o primeiro toque, para cancelar a foto."},
      {language::Spanish, "Mueve el dedo hacia atrás, al primer toque, para cancelar el disparo."},
  }};
  // Says "first tap" where the English row says "the first tap".
  static const std::string fallback = "Move the finger back to first tap, to cancel the shot.";
  return language::rowFor(rows, fallback, language);
}

const std::string& thirdLevelTipFor(int language) {
  static const std::array<std::pair<int, std::string>, 6> rows{{
      {language::English, "If you need too many attempts, you  lose  leaves."},
      {language::French, "Si vous avez besoin de trop d'essais, vous perdez des feuilles."},
      {language::German, "Bei zu vielen Versuchen, verlierst du Blätter."},
      {language::Italian, "Se sono necessari troppi tentativi, si perdono le foglie."},
      {language::Portuguese, "Se você precisar de muitas tentativas, você perde folhas."},
      {language::Spanish, "Si necesitas demasiados intentos, pierdes hojas."},
  }};
  // Ends in two full stops where the English row has one; the double spaces are in both.
  static const std::string fallback = "If you need too many attempts, you  lose  leaves..";
  return language::rowFor(rows, fallback, language);
}

}  // namespace brindle::tutorial

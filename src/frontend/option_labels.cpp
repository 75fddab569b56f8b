/*
 * Answers lookups of the start and options screens' words from two constant tables keyed by
 * language number. Both functions hand language::rowFor a table, the row to fall back on and the
 * number asked for. The tables hold std::string and are built while the program starts up, so
 * another file's static initialiser must not call these functions.
 */
#include "frontend/option_labels.h"

#include <array>
#include <utility>

#include "shared/language_numbers.h"

namespace brindle {

namespace {

using language::English, language::French, language::German, language::Italian, language::Portuguese, language::Spanish;

// The strings fill OptionLabels by position, in the order the struct declares its fields, so two
// swapped words still compile and end up on the wrong buttons.
const std::array<std::pair<int, OptionLabels>, 6> kRows{{
    {English, {"Start", "Options", "Quit", "Language", "Back", "Color Change"}},
    {French, {"Démarrer", "Réglages", "Quitter", "Langues", "Retour", "Changer de couleur"}},
    {German, {"Starten", "Einstellungen", "Verlassen", "Sprache", "Zurück", "Farbe ändern"}},
    {Italian, {"Lancia", "Impostazioni", "Lascia", "Lingua", "Indietro", "Cambia colore"}},
    {Portuguese, {"Começar", "Definições", "Desistir", "Língua", "Retornar", "Mudar cor"}},
    {Spanish, {"Inicie", "Configuración", "Deja", "Idioma", "Volver", "Cambiar el color"}},
}};

// Repeats the first five English words; the colour is std::nullopt, which a caller can tell apart
// from an empty label.
const OptionLabels kFallback{"Start", "Options", "Quit", "Language", "Back", std::nullopt};

// Short enough for one line beside the icon or the check box at every screen shape.
const std::array<std::pair<int, OptionCaptions>, 6> kCaptionRows{{
    {English, {"Save", "Load", "Invert aim", "Shot path", "Reduce motion", "Shoot", "Back", "Press a key"}},
    {French, {"Sauver", "Charger", "Inverser", "Trajet", "Caméra fixe", "Tir", "Retour", "Appuyez sur une touche"}},
    {German, {"Sichern", "Laden", "Umkehren", "Flugbahn", "Ruhige Kamera", "Schuss", "Zurück", "Taste drücken"}},
    {Italian, {"Salva", "Carica", "Inverti", "Traccia", "Camera ferma", "Tiro", "Indietro", "Premi un tasto"}},
    {Portuguese, {"Gravar", "Carregar", "Inverter", "Trajeto", "Câmera fixa", "Tiro", "Voltar", "Prima uma tecla"}},
    {Spanish, {"Guardar", "Cargar", "Invertir", "Trayecto", "Cámara quieta", "Disparo", "Volver", "Pulsa una tecla"}},
}};

}  // namespace

const OptionLabels& optionLabelsFor(int number) { return language::rowFor(kRows, kFallback, number); }

const OptionCaptions& optionCaptionsFor(int number) {
  // English is the fallback by its position, so its row must stay first in the table.
  return language::rowFor(kCaptionRows, kCaptionRows[0].second, number);
}

}  // namespace brindle

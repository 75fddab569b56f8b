#include "frontend/option_labels.h"

#include <array>
#include <utility>

#include "frontend/language_numbers.h"

namespace brindle {

namespace {

using language::English, language::French, language::German, language::Italian, language::Portuguese,
    language::Spanish;

const std::array<std::pair<int, OptionLabels>, 6> kRows{{
    {English, {"Start", "Options", "Quit", "Language", "Back", "Color Change"}},
    {French, {"Démarrer", "Réglages", "Quitter", "Langues", "Retour", "Changer de couleur"}},
    {German, {"Starten", "Einstellungen", "Verlassen", "Sprache", "Zurück", "Farbe ändern"}},
    {Italian, {"Lancia", "Impostazioni", "Lascia", "Lingua", "Indietro", "Cambia colore"}},
    {Portuguese, {"Começar", "Definições", "Desistir", "Língua", "Retornar", "Mudar cor"}},
    {Spanish, {"Inicie", "Configuración", "Deja", "Idioma", "Volver", "Cambiar el color"}},
}};

const OptionLabels kFallback{"Start", "Options", "Quit", "Language", "Back", std::nullopt};

}  // namespace

const OptionLabels& optionLabelsFor(int number) { return language::rowFor(kRows, kFallback, number); }

}  // namespace brindle

/*
 * Shows which creature colour is chosen and stores a new pick. Both the start and a pick go
 * through ChangeAllColorToDisable, which redraws the whole row of swatches from the number it is
 * given and reads no preference itself.
 */
#include "frontend/color_picker.h"

#include <array>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {
constexpr std::array<const char*, 8> kPickLines{"White Pick", "Red Pick",  "Orange Pick", "Yellow Pick",
                                                "Green Pick", "Blue Pick", "Purple Pick", "Pink Pick"};
}  // namespace

void ColorPicker::Start() {
  ChangeAllColorToDisable(pref::read(eng::Engine::current().prefs(), pref::colour_page::PlayerColor));
}

void ColorPicker::PickColor(int colorNr) {
  ChangeAllColorToDisable(colorNr);
  eng::Engine::current().prefs().setInt(pref::PlayerColor, colorNr);
  // kPickLines has eight entries, so only 0 to 7 have a line to log; the check keeps the index
  // inside the array.
  if (colorNr >= 0 && colorNr < static_cast<int>(kPickLines.size()))
    eng::log(kPickLines[static_cast<std::size_t>(colorNr)]);
}

void ColorPicker::ChangeAllColorToDisable(int fullColorNumber) {
  // Every swatch is compared, so no earlier choice has to be remembered. A number such as -1
  // matches none and dims every swatch present.
  for (std::size_t i = 0; i < imageColorArray.size(); ++i) {
    eng::Image* swatch = imageColorArray[i].get();
    if (!swatch) continue;
    const bool chosen = static_cast<int>(i) == fullColorNumber;
    if (eng::GameObject* parent = swatch->gameObject().transform().parent())
      if (auto* frame = parent->getComponent<eng::Image>()) frame->setEnabled(chosen);
    swatch->color.a = chosen ? kChosenAlpha : kOtherAlpha;
  }
}

ENG_KIND(ColorPicker) {
  k.field("imageColorArray", &ColorPicker::imageColorArray);
  k.op("PickColor", &ColorPicker::PickColor);
  k.op("ChangeAllColorToDisable", &ColorPicker::ChangeAllColorToDisable);
}

}  // namespace brindle

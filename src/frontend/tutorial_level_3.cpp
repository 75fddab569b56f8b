/*
 * Fills the level's tip with the text for the stored language when the scene starts, then adds the
 * line of device controls below the panel around it. The text step is also registered as an
 * operation, so it can be run again by name without adding a second controls line.
 */
#include "frontend/tutorial_level_3.h"

#include "frontend/tutorial_control_line.h"
#include "frontend/tutorial_texts.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

void Tutorial_Level_3::Start() {
  ChangeAllTextsToCorrectLangugage();
  // Under the panel that holds the tip.
  if (eng::Text* tip = firstTutorialTip.get())
    if (eng::GameObject* panel = tip->gameObject().transform().parent()) TutorialControlLine::addBelow(*panel);
}

void Tutorial_Level_3::ChangeAllTextsToCorrectLangugage() {
  if (eng::Text* tip = firstTutorialTip.get())
    tip->setText(tutorial::thirdLevelTipFor(pref::read(eng::Engine::current().prefs(), pref::tutorials::Language)));
}

ENG_KIND(Tutorial_Level_3) {
  k.field("firstTutorialTip", &Tutorial_Level_3::firstTutorialTip);
  k.op("ChangeAllTextsToCorrectLangugage", &Tutorial_Level_3::ChangeAllTextsToCorrectLangugage);
}

}  // namespace brindle

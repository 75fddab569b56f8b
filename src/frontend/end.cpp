/*
 * Sets up an ending's sound and message at start, then counts calls of changeText until the start
 * screen is due. LoadStartScreen skips the count and loads the scene it is given.
 */
#include "frontend/end.h"

#include "frontend/story_texts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

void End::Start() {
  eng::Engine& engine = eng::Engine::current();
  // Only a stored 1 leaves the sting as the scene has it.
  if (pref::read(engine.prefs(), pref::story_screens::MusicOn) != 1)
    if (eng::AudioSource* sting = audio.get()) sting->setMute(true);
  const story::Endings& endings = story::endingsFor(pref::read(engine.prefs(), pref::story_screens::Language));
  if (eng::Text* text = introText.get()) text->setText(endNumber == 0 ? endings.godsFreed : endings.factoryDestroyed);
}

void End::changeText() {
  const int c = counter;
  counter = c + 1;
  // The test uses the value before the increment: from 0 the calls see 0, 1 and 2, so the third
  // loads scene 0 and a fourth does nothing.
  if (c == 2) eng::Engine::current().loadScene(0);
}

void End::LoadStartScreen(int level) { eng::Engine::current().loadScene(level); }

ENG_KIND(End) {
  k.field("counter", &End::counter);
  k.field("introText", &End::introText);
  k.field("audio", &End::audio);
  k.field("endNumber", &End::endNumber);
  k.op("changeText", &End::changeText);
  k.op("LoadStartScreen", &End::LoadStartScreen);
}

}  // namespace brindle

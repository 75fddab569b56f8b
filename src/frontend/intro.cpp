/*
 * Shows the story's messages and starts the level load on the first press. The counter links the
 * methods: Start mutes the game manager's music, and either the first IntroButton call or, if
 * there was none, OnDestroy unmutes it when the preference allows.
 */
#include "frontend/intro.h"

#include <algorithm>

#include "frontend/story_texts.h"
#include "level/game_manager.h"
#include "level/loading_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// Null when there is no game manager or it has no audio source, so each caller checks the result.
eng::AudioSource* musicPlayer() {
  GameManager* manager = GameManager::gameManager.get();
  return manager ? manager->gameObject().getComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

void Intro::Start() {
  // The video carries its own sound; the music comes back with the first level.
  if (eng::AudioSource* music = musicPlayer()) music->setMute(true);
  SetCorrectLanguageMessages(introMessages);
  if (eng::Text* text = introTextObject.get()) text->setText(introMessages.empty() ? "" : introMessages[0]);
}

void Intro::OnDestroy() {
  // A counter above 0 means IntroButton has already dealt with the music, so nothing is left to
  // give back.
  if (counter == 0 && pref::read(eng::Engine::current().prefs(), pref::story_screens::MusicOn) == 1)
    if (eng::AudioSource* music = musicPlayer()) music->setMute(false);
}

int Intro::GetLanguage() { return pref::read(eng::Engine::current().prefs(), pref::story_screens::Language); }

std::vector<std::string> Intro::SetCorrectLanguageMessages(std::vector<std::string>& _introMessages) {
  const story::IntroMessages& messages = story::introMessagesFor(GetLanguage());
  // The copy stops at the shorter of the two and never resizes the target: a vector of three gets
  // three messages, and an empty one stays empty, which Start shows as an empty text.
  std::copy_n(messages.begin(), std::min(messages.size(), _introMessages.size()), _introMessages.begin());
  return std::vector<std::string>(5);
}

void Intro::IntroButton() {
  const int c = counter;
  // Counted before any loading begins, so that OnDestroy sees a non-zero counter once the player
  // has advanced.
  counter = c + 1;
  if (c == 0) {
    if (pref::read(eng::Engine::current().prefs(), pref::story_screens::MusicOn) == 1)
      if (eng::AudioSource* music = musicPlayer()) music->setMute(false);
    if (LoadingScreen* loading = loadingScreen.get()) {
      loading->loadAsyncScene(level);
    } else {
      // Without a loading screen the level still starts, only without the loading image.
      eng::log("Intro: no loading screen; loading " + level + " at once");
      eng::Engine::current().loadScene(level);
    }
    return;
  }
  // Taps while the level loads page on through the messages and stop at the last one.
  if (counter < static_cast<int>(introMessages.size()))
    if (eng::Text* text = introTextObject.get()) text->setText(introMessages[static_cast<std::size_t>(counter)]);
}

ENG_KIND(Intro) {
  k.field("counter", &Intro::counter);
  k.field("introTextObject", &Intro::introTextObject);
  k.field("loadingScreen", &Intro::loadingScreen);
  k.field("level", &Intro::level);
  k.op("IntroButton", &Intro::IntroButton);
}

}  // namespace brindle

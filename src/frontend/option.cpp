/*
 * Connects the start screen's options page to the stored preferences, the game manager's music and
 * the cloud save service. Start loads the stored values into the switches and texts; afterwards
 * each Save method reads its switch and writes the preference back. The language member decides
 * all translated texts and their font, so it must be set before they are refreshed. The cloud
 * buttons pass through gameService, which may yield nothing, and their look follows
 * GooglePlayLoginButton.
 */
#include "frontend/option.h"

#include <array>

#include "frontend/fixed_texts.h"
#include "frontend/language_preferences.h"
#include "frontend/option_labels.h"
#include "frontend/quit_button.h"
#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/system_language.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/switch.h"
#include "platform/ui/text.h"
#include "progress/play_game_services.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// The language buttons' order on the screen; a language without a button marks the first.
constexpr std::array<int, 6> kButtonOrder{language::English, language::German,  language::Spanish,
                                          language::French,  language::Italian, language::Portuguese};

// Turns a language number into an index of the button array: Spanish gives 2, and a number not in
// the list gives 0, the English button.
std::size_t buttonPosition(int number) {
  for (std::size_t i = 0; i < kButtonOrder.size(); ++i)
    if (kButtonOrder[i] == number) return i;
  return 0;
}

eng::Preferences& prefs() { return eng::Engine::current().prefs(); }

// This and the two helpers below skip an empty reference, so a scene may leave out any of these
// parts.
void setText(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (eng::Text* t = text.get()) t->text = value;
}

void setShown(const eng::Ref<eng::Image>& image, bool shown) {
  if (eng::Image* i = image.get()) i->setEnabled(shown);
}

void setInteractable(const eng::Ref<eng::Button>& button, bool value) {
  if (eng::Button* b = button.get()) b->interactable = value;
}

eng::Color withAlpha(eng::Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

void Option::Start() {
  eng::Engine& engine = eng::Engine::current();
  // Replaces whatever the scene set for this field, so the built-in font is used in any case.
  arialFont = eng::kBuiltinFont;
  gameManager = engine.findObjectOfType<GameManager>();

  PlayGameServices* service = gameService();
  // Without a service the buttons start in their signed-out look.
  GooglePlayLoginButton(service && service->isLogtIn);
  setText(savedTime, pref::read(prefs(), pref::options::SaveDate));

  musicOn = pref::read(prefs(), pref::options::MusicOn);
  // The manager is told before the switches are set, so the music follows the stored value even in
  // a scene without a music switch.
  if (GameManager* manager = gameManager.get()) manager->ToggleAudio(musicOn == 1 ? 1 : 0);

  // Has to come before the language is read: at a first start the read would otherwise miss the
  // device's language.
  applyFirstStartLanguage(prefs(), eng::systemLanguage());
  language = pref::read(prefs(), pref::options::Language);
  ChangeAllTextsToCorrectLangugage();
  hideQuitButtonWhereTheGameCannotQuit(exitButtonText.get());

  soundOn = pref::read(prefs(), pref::options::SoundOn);
  controlOn = pref::read(prefs(), pref::options::ControlOn);
  // Through the switches' own calls, so the labels and icons follow the stored values.
  if (eng::Switch* s = musicToggle.get()) s->setIsOn(musicOn == 1);
  if (eng::Switch* s = soundToggle.get()) s->setIsOn(soundOn == 1);
  if (eng::Switch* s = controlToggle.get()) s->setIsOn(controlOn == 1);
  if (eng::Switch* s = shotPathToggle.get()) s->setIsOn(pref::read(prefs(), pref::options::ShotPathOn) == 1);
  // Any non-zero value counts as on here, while the other switches need exactly 1.
  if (eng::Switch* s = reduceMotionToggle.get()) s->setIsOn(pref::read(prefs(), pref::options::ReduceMotion) != 0);
}

void Option::SaveMusicSetting() {
  // A missing switch counts as off, so a call without one stores 0. The other Save methods treat
  // theirs the same way.
  const bool on = musicToggle && musicToggle->isOn;
  setShown(musicOnImage, on);
  setText(musicText, on ? fixed_texts::kOn : fixed_texts::kOff);
  prefs().setInt(pref::MusicOn, on ? 1 : 0);
  // Music takes effect at once through the manager; the other switches only store their value
  // here.
  if (GameManager* manager = gameManager.get()) manager->ToggleAudio(on ? 1 : 0);
}

void Option::SaveSoundSetting() {
  const bool on = soundToggle && soundToggle->isOn;
  setText(soundText, on ? fixed_texts::kOn : fixed_texts::kOff);
  setShown(soundOnImage, on);
  prefs().setInt(pref::SoundOn, on ? 1 : 0);
}

void Option::SaveControlSetting() { prefs().setInt(pref::ControlOn, controlToggle && controlToggle->isOn ? 1 : 0); }

// Like the control and motion settings, this one has no On or Off label or icon to update.
void Option::SaveShotPathSetting() { prefs().setInt(pref::ShotPathOn, shotPathToggle && shotPathToggle->isOn ? 1 : 0); }

void Option::SaveReduceMotionSetting() {
  prefs().setInt(pref::ReduceMotion, reduceMotionToggle && reduceMotionToggle->isOn ? 1 : 0);
}

void Option::toggleStartPanel() {
  if (eng::GameObject* panel = startPanel.get()) panel->setActive(!panel->activeSelf());
}

// Switches the canvas component itself on or off, unlike toggleStartPanel, which activates or
// deactivates the whole object.
void Option::toggleOptionCanvasl() {
  if (eng::Canvas* canvas = optionCanvas.get()) canvas->setEnabled(!canvas->enabled());
}

// Only stores the choice, in the preference and in the member. The screen changes when
// ChangeActiveLanguageButtons runs, so that call has to come second.
void Option::SetGameLanguage(int _language) {
  prefs().setInt(pref::Language, _language);
  language = _language;
}

void Option::ChangeActiveLanguageButtons() {
  // Every button is enabled first, so the previous language's button needs no record. Then the
  // current one is disabled: for Spanish that is index 2, the third button.
  for (const auto& button : buttonLanguageArray) setInteractable(button, true);
  const std::size_t current = buttonPosition(language);
  // The scene's array may hold fewer than six buttons; a position beyond its end disables none.
  if (current < buttonLanguageArray.size()) setInteractable(buttonLanguageArray[current], false);
  ChangeAllTextsToCorrectLangugage();
}

// Works from the language member, not from the preference, so a language stored elsewhere shows
// only after the member has been updated. Empty references are skipped.
void Option::ChangeAllTextsToCorrectLangugage() {
  const OptionLabels& row = optionLabelsFor(language);
  setText(startButtonText, row.start);
  setText(optionsButtonText, row.options);
  setText(optionsText, row.options);
  setText(exitButtonText, row.quit);
  setText(languageButtonText, row.language);
  setText(languageText, row.language);
  setText(backButtonText, row.back);
  setText(backButtonTextTwo, row.back);
  // The colour caption is optional. A row without one leaves all three texts of the colour page as
  // they are, the back button's included, so that page does not mix two languages.
  if (row.colour) {
    setText(backButtonColorText, row.back);
    setText(changeColorButton, *row.colour);
    setText(changeColorText, *row.colour);
  }
  // The captions come from a second table, looked up with the same language number.
  const OptionCaptions& captionRow = optionCaptionsFor(language);
  setText(googlePlaySaveText, captionRow.save);
  setText(googlePlayLoadText, captionRow.load);
  setText(controlText, captionRow.invertControl);
  setText(shotPathText, captionRow.shotPath);
  setText(reduceMotionText, captionRow.reduceMotion);
  // Portuguese uses the built-in font for labels and captions alike. The other branch sets
  // treeFont on both groups again, since the texts may still have the built-in font from an
  // earlier switch to Portuguese.
  if (language == language::Portuguese) {
    for (eng::Text* label : labels()) label->font = arialFont;
    for (eng::Text* caption : captions()) caption->font = arialFont;
  } else {
    ChangeFontToTree();
    for (eng::Text* caption : captions()) caption->font = treeFont;
  }
}

// Covers the labels only; the captions are set by the caller.
void Option::ChangeFontToTree() {
  for (eng::Text* label : labels()) label->font = treeFont;
}

// Collects the texts filled from the label table, leaving out empty references so that callers can
// use the pointers unchecked. A new label has to be added here as well, or it keeps its old font
// when the language changes.
std::vector<eng::Text*> Option::labels() const {
  std::vector<eng::Text*> all;
  for (const auto* ref :
       {&startButtonText, &optionsButtonText, &optionsText, &exitButtonText, &languageButtonText, &languageText,
        &backButtonText, &backButtonTextTwo, &changeColorButton, &changeColorText, &backButtonColorText})
    if (eng::Text* t = ref->get()) all.push_back(t);
  return all;
}

// The same for the texts filled from the caption table. The toast, the saved time and the On and
// Off texts are in neither list, so a language change leaves their fonts alone.
std::vector<eng::Text*> Option::captions() const {
  std::vector<eng::Text*> all;
  for (const auto* ref : {&googlePlaySaveText, &googlePlayLoadText, &controlText, &shotPathText, &reduceMotionText})
    if (eng::Text* t = ref->get()) all.push_back(t);
  return all;
}

// Sets the look of the cloud buttons for one sign-in state and signs nobody in or out itself. The
// log button stays usable in both states; only its text changes.
void Option::GooglePlayLoginButton(bool isLogtIn) {
  if (isLogtIn) {
    eng::log("LogIN---------------------");
    // White also restores full opacity after the half-transparent signed-out look.
    for (eng::Image* icon : {loadImage.get(), saveImage.get()})
      if (icon) icon->color = eng::Color::white();
    for (eng::Text* label : {googlePlaySaveText.get(), googlePlayLoadText.get()})
      if (label) label->color = eng::Color::white();
    setInteractable(googlePlaySaveButton, true);
    setInteractable(googlePlayLoadButton, true);
    setInteractable(achievmentButton, true);
    setText(googlePlayLogText, fixed_texts::kLogOut);
  } else {
    eng::log("LogOUT-------------------");
    setText(googlePlayLogText, fixed_texts::kLogIn);
    // Both icons take the load icon's colour, and both labels the save label's.
    const eng::Color iconColor = loadImage ? loadImage->color : eng::Color::white();
    const eng::Color labelColor = googlePlaySaveText ? googlePlaySaveText->color : eng::Color::white();
    for (eng::Image* icon : {loadImage.get(), saveImage.get()})
      if (icon) icon->color = withAlpha(iconColor, 0.5f);
    for (eng::Text* label : {googlePlaySaveText.get(), googlePlayLoadText.get()})
      if (label) label->color = withAlpha(labelColor, 0.5f);
    setInteractable(achievmentButton, false);
    setInteractable(googlePlaySaveButton, false);
    setInteractable(googlePlayLoadButton, false);
  }
}

// Looks the service up anew on each call and returns null when there is none, which the callers
// check. The flag limits the log line to one per Option object, however many buttons are pressed.
PlayGameServices* Option::gameService() {
  PlayGameServices* service = PlayGameServices::playGameServices.get();
  if (!service && !reportedNoService_) {
    eng::log("Option: no game service in this scene; the cloud buttons stay signed out");
    reportedNoService_ = true;
  }
  return service;
}

void Option::GoogleLogInButton() {
  if (PlayGameServices* service = gameService()) service->SignInPlayGamesButton();
}

void Option::GooglePlaySaveButton() {
  if (PlayGameServices* service = gameService()) {
    // Saving and loading make the same OpenSavedGame call and differ in this flag, so it has to be
    // set first.
    service->isSaving = true;
    service->OpenSavedGame();
  }
}

void Option::GooglePlayLoadButton() {
  ToastMessage(fixed_texts::kGameLoaded);
  if (PlayGameServices* service = gameService()) {
    // Cleared explicitly, because an earlier save leaves it true.
    service->isSaving = false;
    service->OpenSavedGame();
  }
}

void Option::GooglePlayShowAchievmentButton() {
  if (PlayGameServices* service = gameService()) service->ShowAchievment();
}

void Option::GooglePlayShowSavedGamesButton() {
  if (PlayGameServices* service = gameService()) service->ShowSelectUI();
}

void Option::ToastMessage(const std::string& message) {
  eng::log("Option: toast " + message);
  if (eng::GameObject* toast = SavedToast.get()) toast->setActive(true);
  setText(toastText, message);
  // No earlier timer is cancelled: the first one to end hides the toast, new text or not.
  startCoroutine(waitThreeSeconds());
}

// Hides the toast after kToastSeconds, which sets the time whatever the method's name says. The
// object is fetched after the wait instead of being held across it, and an empty reference is
// skipped.
eng::Routine Option::waitThreeSeconds() {
  co_await eng::WaitSeconds{kToastSeconds};
  if (eng::GameObject* toast = SavedToast.get()) toast->setActive(false);
}

// Registers fields and methods under string names. The spellings are part of those names, as in
// "toggleOptionCanvasl" or "SavedToast", so anything that refers to them by name must change
// together with them. The language and the on/off values are not registered, since Start reads
// them from the preferences.
ENG_KIND(Option) {
  k.field("musicToggle", &Option::musicToggle);
  k.field("musicOnImage", &Option::musicOnImage);
  k.field("musicText", &Option::musicText);
  k.field("soundToggle", &Option::soundToggle);
  k.field("soundOnImage", &Option::soundOnImage);
  k.field("soundText", &Option::soundText);
  k.field("controlToggle", &Option::controlToggle);
  k.field("arialFont", &Option::arialFont);
  k.field("treeFont", &Option::treeFont);
  k.field("startPanel", &Option::startPanel);
  k.field("optionCanvas", &Option::optionCanvas);
  k.field("gameManager", &Option::gameManager);
  k.field("buttonLanguageArray", &Option::buttonLanguageArray);
  k.field("achievmentButton", &Option::achievmentButton);
  k.field("SavedToast", &Option::SavedToast);
  k.field("toastText", &Option::toastText);
  k.field("savedTime", &Option::savedTime);
  k.field("startButtonText", &Option::startButtonText);
  k.field("optionsButtonText", &Option::optionsButtonText);
  k.field("optionsText", &Option::optionsText);
  k.field("exitButtonText", &Option::exitButtonText);
  k.field("languageButtonText", &Option::languageButtonText);
  k.field("languageText", &Option::languageText);
  k.field("backButtonText", &Option::backButtonText);
  k.field("backButtonTextTwo", &Option::backButtonTextTwo);
  k.field("changeColorButton", &Option::changeColorButton);
  k.field("changeColorText", &Option::changeColorText);
  k.field("backButtonColorText", &Option::backButtonColorText);
  k.field("googlePlayLogButton", &Option::googlePlayLogButton);
  k.field("googlePlayLogText", &Option::googlePlayLogText);
  k.field("googlePlaySaveButton", &Option::googlePlaySaveButton);
  k.field("googlePlaySaveText", &Option::googlePlaySaveText);
  k.field("googlePlayLoadButton", &Option::googlePlayLoadButton);
  k.field("googlePlayLoadText", &Option::googlePlayLoadText);
  k.field("saveImage", &Option::saveImage);
  k.field("loadImage", &Option::loadImage);
  k.field("shotPathToggle", &Option::shotPathToggle);
  k.field("controlText", &Option::controlText);
  k.field("shotPathText", &Option::shotPathText);
  k.field("reduceMotionToggle", &Option::reduceMotionToggle);
  k.field("reduceMotionText", &Option::reduceMotionText);
  k.op("SaveMusicSetting", &Option::SaveMusicSetting);
  k.op("SaveSoundSetting", &Option::SaveSoundSetting);
  k.op("SaveControlSetting", &Option::SaveControlSetting);
  k.op("SaveShotPathSetting", &Option::SaveShotPathSetting);
  k.op("SaveReduceMotionSetting", &Option::SaveReduceMotionSetting);
  k.op("toggleStartPanel", &Option::toggleStartPanel);
  k.op("toggleOptionCanvasl", &Option::toggleOptionCanvasl);
  k.op("SetGameLanguage", &Option::SetGameLanguage);
  k.op("ChangeActiveLanguageButtons", &Option::ChangeActiveLanguageButtons);
  k.op("ChangeAllTextsToCorrectLangugage", &Option::ChangeAllTextsToCorrectLangugage);
  k.op("GooglePlayLoginButton", &Option::GooglePlayLoginButton);
  k.op("GoogleLogInButton", &Option::GoogleLogInButton);
  k.op("GooglePlaySaveButton", &Option::GooglePlaySaveButton);
  k.op("GooglePlayLoadButton", &Option::GooglePlayLoadButton);
  k.op("GooglePlayShowAchievmentButton", &Option::GooglePlayShowAchievmentButton);
  k.op("GooglePlayShowSavedGamesButton", &Option::GooglePlayShowSavedGamesButton);
  k.op("ToastMessage", &Option::ToastMessage);
}

}  // namespace brindle

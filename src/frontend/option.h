#pragma once
// The start screen's controller: the start page, the options page (music, sound, control
// and shot-path switches, the language buttons, the game-service buttons and the time of
// the last cloud save) and the toasts. It is the one place where the player changes those
// preferences; every other screen only reads them.
//
// Without the game service the screen keeps the signed-out look and logs that once. Where
// the game cannot end itself, the start page's Quit button is hidden.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Button;
class Canvas;
class Image;
class Switch;
class Text;
}  // namespace eng

namespace brindle {

class GameManager;
class PlayGameServices;

class Option : public eng::Component {
 public:
  static constexpr double kToastSeconds = 2.0;

  eng::Ref<eng::Switch> musicToggle;
  eng::Ref<eng::Image> musicOnImage;
  eng::Ref<eng::Text> musicText;
  eng::Ref<eng::Switch> soundToggle;
  eng::Ref<eng::Image> soundOnImage;
  eng::Ref<eng::Text> soundText;
  eng::Ref<eng::Switch> controlToggle;
  std::string arialFont;
  std::string treeFont;
  eng::Ref<eng::GameObject> startPanel;
  eng::Ref<eng::Canvas> optionCanvas;

 private:
  int language = 0;

 public:
  eng::Ref<GameManager> gameManager;
  // English, German, Spanish, French, Italian, Portuguese.
  std::vector<eng::Ref<eng::Button>> buttonLanguageArray;
  eng::Ref<eng::Button> achievmentButton;

 private:
  int musicOn = 1;
  int soundOn = 1;
  int controlOn = 0;

 public:
  eng::Ref<eng::GameObject> SavedToast;
  eng::Ref<eng::Text> toastText;
  eng::Ref<eng::Text> savedTime;
  eng::Ref<eng::Text> startButtonText;
  eng::Ref<eng::Text> optionsButtonText;
  eng::Ref<eng::Text> optionsText;
  eng::Ref<eng::Text> exitButtonText;
  eng::Ref<eng::Text> languageButtonText;
  eng::Ref<eng::Text> languageText;
  eng::Ref<eng::Text> backButtonText;
  eng::Ref<eng::Text> backButtonTextTwo;
  eng::Ref<eng::Text> changeColorButton;
  eng::Ref<eng::Text> changeColorText;
  eng::Ref<eng::Text> backButtonColorText;
  eng::Ref<eng::Button> googlePlayLogButton;
  eng::Ref<eng::Text> googlePlayLogText;
  eng::Ref<eng::Button> googlePlaySaveButton;
  eng::Ref<eng::Text> googlePlaySaveText;
  eng::Ref<eng::Button> googlePlayLoadButton;
  eng::Ref<eng::Text> googlePlayLoadText;
  eng::Ref<eng::Image> saveImage;
  eng::Ref<eng::Image> loadImage;
  // Whether the previous shot's dots are drawn in a level ("ShotPathOn", 1 by default).
  eng::Ref<eng::Switch> shotPathToggle;
  // The captions beside the control and shot-path check boxes.
  eng::Ref<eng::Text> controlText;
  eng::Ref<eng::Text> shotPathText;
  // The camera stays at rest where a level would shake it ("ReduceMotion", 0 by default).
  eng::Ref<eng::Switch> reduceMotionToggle;
  eng::Ref<eng::Text> reduceMotionText;

  void Start() override;

  void SaveMusicSetting();
  void SaveSoundSetting();
  void SaveControlSetting();
  void SaveShotPathSetting();
  void SaveReduceMotionSetting();
  void toggleStartPanel();
  void toggleOptionCanvasl();
  void SetGameLanguage(int _language);
  void ChangeActiveLanguageButtons();
  void ChangeAllTextsToCorrectLangugage();
  void GooglePlayLoginButton(bool isLogtIn);
  void GoogleLogInButton();
  void GooglePlaySaveButton();
  void GooglePlayLoadButton();
  void GooglePlayShowAchievmentButton();
  // The game service's own list of saved games.
  void GooglePlayShowSavedGamesButton();
  void ToastMessage(const std::string& message);

  int currentLanguage() const { return language; }

 private:
  void ChangeFontToTree();
  eng::Routine waitThreeSeconds();
  // The scene's game service; none (logged once) while the scene has none.
  PlayGameServices* gameService();
  std::vector<eng::Text*> labels() const;
  // The cloud buttons' words and the check boxes' captions, which follow the labels' font.
  std::vector<eng::Text*> captions() const;
  bool reportedNoService_ = false;
};

}  // namespace brindle

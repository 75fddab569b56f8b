#pragma once
// The story's opening: the forest god's messages over the intro video. The first advance
// (a tap on the intro button, or the video's end) loads the first level behind the loading
// image; taps while it loads show the later messages.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class LoadingScreen;

class Intro : public eng::Component {
 public:
  int counter = 0;
  eng::Ref<eng::Text> introTextObject;
  eng::Ref<LoadingScreen> loadingScreen;
  std::vector<std::string> introMessages = std::vector<std::string>(5);
  std::string level = "Level_1";

  void Start() override;
  // Leaving without advancing (the back key) gives the music back as the settings have it.
  void OnDestroy() override;

  // The "Language" preference, English when none was chosen.
  int GetLanguage();
  // Fills entries 0 to 4 of `_introMessages` (as many as it holds); the result is a fresh
  // array of five empty entries.
  std::vector<std::string> SetCorrectLanguageMessages(std::vector<std::string>& _introMessages);
  void IntroButton();
};

}  // namespace brindle

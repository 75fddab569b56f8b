#pragma once
// What the rewarded-video stand-in shows while its "video" runs: a panel over the whole
// game that says it is a stand-in, counts the seconds down and offers Skip. The panel only
// shows and takes the press; the stand-in decides the outcome and removes the panel.
#include <string>

#include "platform/core/component.h"

namespace eng {

class Engine;

class AdsStandInPanel : public Component {
 public:
  // Over the game's canvases; the same layer as the game service's screens.
  static constexpr int kSortingOrder = 1000;

  // Unscaled time at which the video ends.
  double endsAt = 0;
  double seconds = 1;
  bool skipPressed = false;

  void Update() override;
  void skip() { skipPressed = true; }
};

// The panel's texts in the language with that number (English for any other).
struct AdsStandInTexts {
  std::string title;
  std::string note;
  std::string skip;
};
AdsStandInTexts adsStandInTexts(int languageNumber);

AdsStandInPanel* openAdsStandInPanel(Engine& engine, double endsAt, double seconds);

}  // namespace eng

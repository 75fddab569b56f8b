#pragma once
// The banner a game service shows over the game when it records an achievement for the
// first time: a small wooden strip at the top with the badge, a caption in the device's
// language and the achievement's name. It slides in, stays for kShownSeconds of real time
// in all and goes by itself; it takes no clicks, and it outlives a scene load, so a level
// left at once after its win still shows it. Banners shown together stack downwards.
#include <string>

#include "platform/core/component.h"

namespace eng {

class Engine;

class AchievementBanner : public Component {
 public:
  static constexpr float kShownSeconds = 3;
  static constexpr float kSlideSeconds = 0.25f;
  // Over the game's canvases and the service's own screens.
  static constexpr int kSortingOrder = 1100;
  // Canvas units from the screen's top edge, and from one banner to the next.
  static constexpr float kTopMargin = 12;
  static constexpr float kHeight = 92;
  static constexpr float kGap = 8;

  void Update() override;

  // Seconds since it was shown, and its place in the stack (0: the top).
  float age() const { return age_; }
  int place = 0;

 private:
  float age_ = 0;
};

// "Achievement unlocked" in the language with that number (English for any other).
std::string achievementBannerCaption(int languageNumber);

AchievementBanner* showAchievementBanner(Engine& engine, const std::string& name, const std::string& badge);

}  // namespace eng

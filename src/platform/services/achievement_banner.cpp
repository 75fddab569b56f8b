/*
 * Builds a small canvas that announces one achievement, then animates it until it destroys itself.
 * showAchievementBanner picks a place below the banners still alive and creates the strip with its
 * badge and texts; from then on Update moves the strip, using the place stored on the component
 * and its own age. Both take the resting position from restingY, so the start position and the
 * animation agree. Update finds the strip by the name it got at creation, so the two names must
 * stay equal.
 */
#include "platform/services/achievement_banner.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/services/service_widgets.h"
#include "platform/storage/system_language.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

constexpr float kWidth = 600;

// Measured from the top edge, negative downwards. One step is 92 + 8 = 100 units, so place 0 rests
// at -12, place 1 at -112 and place 2 at -212.
float restingY(int place) {
  return -AchievementBanner::kTopMargin -
         static_cast<float>(place) * (AchievementBanner::kHeight + AchievementBanner::kGap);
}

}  // namespace

std::string achievementBannerCaption(int languageNumber) {
  switch (static_cast<SystemLanguage>(languageNumber)) {
    case SystemLanguage::German:
      return "Erfolg freigeschaltet";
    case SystemLanguage::Spanish:
      return "Logro desbloqueado";
    case SystemLanguage::French:
      return "Succès débloqué";
    case SystemLanguage::Italian:
      return "Obiettivo sbloccato";
    case SystemLanguage::Portuguese:
      return "Conquista desbloqueada";
    default:
      return "Achievement unlocked";
  }
}

void AchievementBanner::Update() {
  Engine& engine = Engine::current();
  age_ += engine.time().unscaledDeltaTime;
  if (age_ >= kShownSeconds) {
    engine.destroy(&gameObject());
    return;
  }
  // In from above the edge, and out the same way.
  const float in = std::clamp(age_ / kSlideSeconds, 0.0f, 1.0f);
  const float out = std::clamp((kShownSeconds - age_) / kSlideSeconds, 0.0f, 1.0f);
  // The smaller ramp wins: at age 0.125 in is 0.5 and out is 1, from 0.25 to 2.75 both are 1, and
  // at 2.875 out has fallen to 0.5.
  const float shown = std::min(in, out);
  const float hidden = kHeight + kTopMargin;
  if (GameObject* strip = transform().find("Strip"))
    strip->transform().setLocalPosition({0, restingY(place) + (1 - shown) * hidden, 0});
}

ENG_KIND(AchievementBanner) {}

AchievementBanner* showAchievementBanner(Engine& engine, const std::string& name, const std::string& badge) {
  // One below the lowest banner alive, not the number of banners: if places 1 and 2 are left, the
  // new one gets 3, so it cannot land on a banner still showing.
  int place = 0;
  for (AchievementBanner* other : engine.findObjectsOfType<AchievementBanner>())
    place = std::max(place, other->place + 1);

  GameObject* root = engine.createObject("AchievementBanner");
  engine.dontDestroyOnLoad(root);
  auto* canvas = root->addComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = AchievementBanner::kSortingOrder;
  auto* banner = root->addComponent<AchievementBanner>();
  banner->place = place;

  GameObject* strip =
      serviceUiObject(engine, "Strip", root, {0.5f, 1}, {0.5f, 1}, {kWidth, AchievementBanner::kHeight},
                      {0, restingY(place) + AchievementBanner::kHeight + AchievementBanner::kTopMargin});
  // With the pivot on the top edge, y is the position of the strip's top, which is what restingY
  // computes.
  strip->getComponent<RectTransform>()->pivot = {0.5f, 1};
  addServiceImage(strip, "panel", true)->raycastTarget = false;

  GameObject* picture = serviceUiObject(engine, "Badge", strip, {0, 0.5f}, {0, 0.5f}, {68, 68}, {52, 0});
  addServiceImage(picture, badge, false)->raycastTarget = false;
  GameObject* caption = serviceUiObject(engine, "Caption", strip, {0, 0.5f}, {1, 1}, {-116, 0}, {40, -10});
  Text* captionText =
      addServiceText(caption, achievementBannerCaption(systemLanguage()), 20, TextAnchor::MiddleLeft, kBuiltinFont);
  captionText->outlineWidth = 0;
  GameObject* title = serviceUiObject(engine, "Name", strip, {0, 0}, {1, 0.5f}, {-116, 0}, {40, 10});
  addServiceText(title, name, 28, TextAnchor::MiddleLeft, kTreeFont);
  return banner;
}

}  // namespace eng

/*
 * Builds the panel that stands for a video and keeps its countdown and bar in step with unscaled
 * time. openAdsStandInPanel creates the objects and stores the end time and length on the
 * component; Update then finds the text and the bar by path, so the names given at creation must
 * match those paths. A press on the button travels through an OperationCall to skip(), which just
 * sets a flag. Reaching the end of the time closes nothing here: the panel stays at zero until its
 * owner removes it.
 */
#include "platform/services/ads_stand_in_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/operation_call.h"
#include "platform/services/service_widgets.h"
#include "platform/storage/system_language.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

constexpr Color kShade{0.05f, 0.04f, 0.03f, 0.8f};
constexpr Color kBarBack{0.29f, 0.184f, 0.102f, 1};  // #4a2f1a
constexpr Color kBar{0.424f, 0.749f, 0.239f, 1};     // #6cbf3d
constexpr Vec2 kPanelSize{720, 440};
constexpr float kBarWidth = 440;

// Clamped at 0, so a frame after the end shows "0.0" instead of a negative number. One decimal is
// rounded: 2.96 shows as "3.0". snprintf cuts off a text too long for the buffer instead of
// writing past it.
std::string countdownText(double left) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", std::max(0.0, left));
  return text;
}

}  // namespace

AdsStandInTexts adsStandInTexts(int languageNumber) {
  switch (static_cast<SystemLanguage>(languageNumber)) {
    case SystemLanguage::German:
      return {"Video-Platzhalter", "Hier liefe ein Werbevideo", "Überspringen"};
    case SystemLanguage::Spanish:
      return {"Vídeo de prueba", "Aquí se vería un anuncio", "Saltar"};
    case SystemLanguage::French:
      return {"Vidéo factice", "Une publicité passerait ici", "Passer"};
    case SystemLanguage::Italian:
      return {"Video segnaposto", "Qui andrebbe uno spot", "Salta"};
    case SystemLanguage::Portuguese:
      return {"Vídeo de teste", "Aqui passaria um anúncio", "Pular"};
    default:
      return {"Stand-in video", "An advert would play here", "Skip"};
  }
}

void AdsStandInPanel::Update() {
  // endsAt is a point in time, not a duration, so the remainder is worked out afresh each frame
  // and frame times add up no error.
  const double left = endsAt - Engine::current().time().unscaledTime;
  if (GameObject* count = transform().find("Panel/Countdown")) count->getComponent<Text>()->text = countdownText(left);
  // The fill is the share still left: with 5 seconds in all and 2 left it is 0.4. seconds is the
  // divisor and must be above 0; the clamp keeps late frames at an empty bar.
  if (GameObject* bar = transform().find("Panel/Bar/Fill"))
    bar->getComponent<Image>()->fillAmount = static_cast<float>(std::clamp(left / seconds, 0.0, 1.0));
}

// Registers the operation under the name that the button's call uses.
ENG_KIND(AdsStandInPanel) { k.op("Skip", &AdsStandInPanel::skip); }

AdsStandInPanel* openAdsStandInPanel(Engine& engine, double endsAt, double seconds) {
  const AdsStandInTexts texts = adsStandInTexts(systemLanguage());
  GameObject* root = engine.createObject("AdsStandIn");
  auto* canvas = root->addComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 0.5f;  // scaled as the win screen is, so it covers that panel
  // This order, 1000, is below the achievement banner's 1100, so a banner shown meanwhile appears
  // over the panel.
  canvas->sortingOrder = AdsStandInPanel::kSortingOrder;
  auto* panel = root->addComponent<AdsStandInPanel>();
  panel->endsAt = endsAt;
  panel->seconds = seconds;

  // The shade takes every click, as a full-screen advert would.
  GameObject* shade = serviceUiObject(engine, "Shade", root, {0, 0}, {1, 1}, {0, 0});
  addServiceImage(shade, "", false)->color = kShade;

  GameObject* board = serviceUiObject(engine, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelSize);
  addServiceImage(board, "panel", true);
  addServiceText(serviceUiObject(engine, "Title", board, {0.5f, 1}, {0.5f, 1}, {620, 56}, {0, -60}), texts.title, 38,
                 TextAnchor::MiddleCenter, kTreeFont);
  addServiceText(serviceUiObject(engine, "Note", board, {0.5f, 1}, {0.5f, 1}, {620, 36}, {0, -112}), texts.note, 22,
                 TextAnchor::MiddleCenter, kBuiltinFont)
      ->outlineWidth = 0;
  addServiceText(serviceUiObject(engine, "Countdown", board, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 64}, {0, 12}),
                 countdownText(seconds), 52, TextAnchor::MiddleCenter, kTreeFont);

  GameObject* bar = serviceUiObject(engine, "Bar", board, {0.5f, 0.5f}, {0.5f, 0.5f}, {kBarWidth, 18}, {0, -44});
  addServiceImage(bar, "", false)->color = kBarBack;
  // Stretched over the bar but 6 units smaller each way, so 434 by 12 inside 440 by 18, which
  // leaves a rim of the bar's darker colour.
  GameObject* fill = serviceUiObject(engine, "Fill", bar, {0, 0}, {1, 1}, {-6, -6});
  Image* fillImage = addServiceImage(fill, "", false);
  fillImage->color = kBar;
  fillImage->type = ImageType::Filled;
  fillImage->fillAmount = 1;

  GameObject* skip = serviceUiObject(engine, "SkipButton", board, {0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 76});
  addServiceImage(skip, "button", true);
  auto* control = skip->addComponent<Button>();
  control->pressedSprite = "button_pressed";
  // The call is bound by strings, not by a function pointer: kind and operation must match the
  // ENG_KIND registration above, and a rename on one side alone still compiles. The target is the
  // root, because the component sits there and not on the button.
  OperationCall call;
  call.target = root;
  call.kind = "AdsStandInPanel";
  call.operation = "Skip";
  control->onClick.push_back(std::move(call));
  addServiceText(serviceUiObject(engine, "Label", skip, {0, 0}, {1, 1}, {0, 0}), texts.skip, 26,
                 TextAnchor::MiddleCenter, kBuiltinFont);
  return panel;
}

}  // namespace eng

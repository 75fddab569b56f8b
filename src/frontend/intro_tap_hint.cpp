/*
 * Builds a caption under the button once at start, then refreshes its wording and the button's
 * pulse every frame. The language is read once in Start, while the input device is asked for each
 * frame, so the caption changes as soon as the player switches from mouse to pad.
 */
#include "frontend/intro_tap_hint.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

using Rows = std::array<std::pair<int, std::string>, 6>;

constexpr float kTwoPi = 6.2831853f;
// The intro's own colours: cream letters with a dark wooden outline.
constexpr eng::Color kText{1.0f, 0.965f, 0.902f, 1};
constexpr eng::Color kOutline{0.29f, 0.184f, 0.102f, 1};

}  // namespace

// The tables are static, so the returned reference outlives the call and no string is built per
// frame.
const std::string& IntroTapHint::captionFor(eng::InputDevice device, int language) {
  static const Rows tap{{
      {language::English, "Tap to go on"},
      {language::French, "Touchez pour continuer"},
      {language::German, "Tippen zum Weiterlesen"},
      {language::Italian, "Tocca per continuare"},
      {language::Portuguese, "Toque para continuar"},
      {language::Spanish, "Toca para seguir"},
  }};
  static const Rows click{{
      {language::English, "Click to go on"},
      {language::French, "Cliquez pour continuer"},
      {language::German, "Klicken zum Weiterlesen"},
      {language::Italian, "Fai clic per continuare"},
      {language::Portuguese, "Clique para continuar"},
      {language::Spanish, "Haz clic para seguir"},
  }};
  static const Rows press{{
      {language::English, "Press A to go on"},
      {language::French, "Appuyez sur A pour continuer"},
      {language::German, "A drücken zum Weiterlesen"},
      {language::Italian, "Premi A per continuare"},
      {language::Portuguese, "Pressione A para continuar"},
      {language::Spanish, "Pulsa A para seguir"},
  }};
  // Any device other than touch or pad gets the click wording. The first row of each table is
  // English, which serves as the fallback below.
  const Rows& rows = device == eng::InputDevice::Touch ? tap : device == eng::InputDevice::Pad ? press : click;
  return language::rowFor(rows, rows[0].second, language);
}

void IntroTapHint::Start() {
  eng::Engine& engine = eng::Engine::current();
  language_ = pref::read(engine.prefs(), pref::story_screens::Language);
  // Under the button, flush with its right edge, so it stays on the screen at the corner.
  eng::GameObject* object = engine.createObject("TapHint", &gameObject());
  auto* rect = object->addComponent<eng::RectTransform>();
  // The anchor is the button's lower right corner and the pivot the caption's upper right one, so
  // the two corners meet before the offset of 8 units is applied.
  rect->anchorMin = rect->anchorMax = {1, 0};
  rect->pivot = {1, 1};
  rect->sizeDelta = {300, 34};
  object->transform().setLocalPosition({0, -8, 0});
  auto* text = object->addComponent<eng::Text>();
  text->fontSize = 22;
  text->color = kText;
  text->outlineWidth = 1.5f;
  text->outlineColor = kOutline;
  text->alignment = eng::TextAnchor::UpperRight;
  // The caption is no target for pointer hits; pressing stays the button's own matter.
  text->raycastTarget = false;
  caption_ = text;
  // Gives the caption its text and the button its scale at once, without waiting for the first
  // frame's update.
  Update();
}

void IntroTapHint::Update() {
  eng::Engine& engine = eng::Engine::current();
  if (eng::Text* text = caption_.get()) text->setText(captionFor(engine.input().lastDevice(), language_));
  // The remainder is taken in double before narrowing to float, so the pulse stays smooth however
  // long the game has run.
  const float phase = static_cast<float>(std::fmod(engine.time().unscaledTime, static_cast<double>(kPulseSeconds)));
  // One cosine wave lifted to run from 0 to 1: at phase 0 the scale is 1, at 0.4 s it is 1.04, at
  // 0.8 s it peaks at 1.08, and at 1.6 s it is back at 1.
  const float grow = 1 + kPulseGrowth * 0.5f * (1 - std::cos(kTwoPi * phase / kPulseSeconds));
  transform().setLocalScale({grow, grow, 1});
}

ENG_KIND(IntroTapHint) {}

}  // namespace brindle

/*
 * Builds a small panel with words under a tutorial's tip and keeps it in step with the input
 * device used last. addBelow creates three nested objects, the line, its panel and the text, and
 * puts the component on the outermost. Each Update fetches the text for the current device and
 * passes it to show, which touches the objects only when something has changed.
 */
#include "frontend/tutorial_control_line.h"

#include "frontend/tutorial_control_texts.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// Canvas units: up to three lines of small type, about as wide as the tip panel above it,
// so that on a 4:3 screen it stays clear of the leaves at the top right.
constexpr eng::Vec2 kLineSize{560, 80};
constexpr float kGapBelowPanel = 6;
constexpr int kFontSize = 18;
// The tips' own colours: cream letters with a dark wooden outline on a wooden panel.
constexpr eng::Color kText{1.0f, 0.965f, 0.902f, 1};
constexpr eng::Color kOutline{0.29f, 0.184f, 0.102f, 1};
constexpr eng::Color kPanel{1, 1, 1, 0.85f};

}  // namespace

TutorialControlLine* TutorialControlLine::addBelow(eng::GameObject& tipPanel) {
  eng::Engine& engine = eng::Engine::current();
  auto* panelRect = tipPanel.getComponent<eng::RectTransform>();
  eng::GameObject* overlay = tipPanel.transform().parent();
  // Checked before anything is created, so a refusal leaves no half-built objects behind.
  if (!panelRect || !overlay) return nullptr;

  eng::GameObject* line = engine.createObject("ControlLine", overlay);
  auto* rect = line->addComponent<eng::RectTransform>();
  // Sharing the tip panel's anchors gives both the same reference point, so a local position
  // worked out from the panel's fits the line too.
  rect->anchorMin = panelRect->anchorMin;
  rect->anchorMax = panelRect->anchorMax;
  rect->sizeDelta = kLineSize;
  // Centred under the panel, whatever its pivot.
  const eng::Vec3 at = tipPanel.transform().localPosition();
  // sizeDelta is taken as the panel's full size. A panel 200 high at y 100 with pivot 0.5 has its
  // bottom at 0, and the line's centre then lies at 0 - 6 - 40 = -46.
  const float panelBottom = at.y - panelRect->pivot.y * panelRect->sizeDelta.y;
  const float panelCentreX = at.x + (0.5f - panelRect->pivot.x) * panelRect->sizeDelta.x;
  line->transform().setLocalPosition({panelCentreX, panelBottom - kGapBelowPanel - kLineSize.y / 2, 0});

  // The background is a child of its own so that show can hide it while the line, which carries
  // the component, stays active.
  eng::GameObject* panel = engine.createObject("Panel", line);
  auto* back = panel->addComponent<eng::Image>();
  back->sprite = "panel";
  back->type = eng::ImageType::Sliced;
  back->border = {20, 20, 20, 20};
  back->color = kPanel;
  back->raycastTarget = false;
  eng::GameObject* words = engine.createObject("Text", panel);
  auto* wordsRect = words->addComponent<eng::RectTransform>();
  wordsRect->anchorMin = {0, 0};
  wordsRect->anchorMax = {1, 1};
  wordsRect->sizeDelta = {-36, -10};
  auto* text = words->addComponent<eng::Text>();
  text->fontSize = kFontSize;
  text->color = kText;
  text->outlineWidth = 1;
  text->outlineColor = kOutline;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->raycastTarget = false;

  auto* component = line->addComponent<TutorialControlLine>();
  component->language_ = pref::read(engine.prefs(), pref::tutorials::Language);
  component->panel_ = panel;
  // Sets the words and visibility at once. It must come after language_ and panel_ are assigned,
  // since show returns early without a panel.
  component->Update();
  return component;
}

void TutorialControlLine::Update() {
  show(tutorial::controlLineFor(eng::Engine::current().input().lastDevice(), language_));
}

void TutorialControlLine::show(const std::string& text) {
  eng::GameObject* panel = panel_.get();
  if (!panel) return;
  if (text != shown_) {
    shown_ = text;
    // When the line comes back after a touch, the panel is still inactive at this point, so the
    // search has to reach inactive objects.
    if (auto* words = panel->getComponentInChildren<eng::Text>(true)) words->setText(text);
  }
  const bool visible = !text.empty();
  // Compared separately from the text: shown_ starts out empty, so a first call with no text
  // writes nothing but still has to hide the new panel.
  if (panel->activeSelf() != visible) panel->setActive(visible);
}

ENG_KIND(TutorialControlLine) {}

}  // namespace brindle

/*
 * Logs that progress cannot be kept and, the first time in a run, also puts a translated line on
 * the screen. The once-per-run flag is held by the engine as an extension. The language preference
 * picks the text, and the presence of an options screen picks the place. Without that screen, a
 * small canvas is built over the scene and removed again after a delay.
 */
#include "progress/progress_warning.h"

#include <array>
#include <utility>

#include "frontend/option.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {
namespace {

// The English row has to stay first: its text is passed to rowFor as the fallback for a number
// that has no row.
const std::array<std::pair<int, std::string>, 6> kTexts{{
    {language::English, "Progress cannot be saved"},
    {language::German, "Fortschritt kann nicht gespeichert werden"},
    {language::Spanish, "No se puede guardar el progreso"},
    {language::French, "La progression ne peut pas être enregistrée"},
    {language::Italian, "Impossibile salvare i progressi"},
    {language::Portuguese, "Não é possível salvar o progresso"},
}};

// Whether this run has shown the warning; it lives and dies with the engine.
struct ProgressWarningShown {
  explicit ProgressWarningShown(eng::Engine&) {}
  bool shown = false;
};

constexpr int kSortingOrder = 1100;  // above the game service's screens

// Builds canvas, panel and text as one tree under a single root, so that destroying the root is
// enough to clear the toast away.
void showOverScene(eng::Engine& engine, const std::string& text) {
  eng::GameObject* root = engine.createObject("ProgressWarning");
  auto* canvas = root->addComponent<eng::Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 1;
  canvas->sortingOrder = kSortingOrder;

  eng::GameObject* panel = engine.createObject("Panel", root);
  auto* panelRect = panel->addComponent<eng::RectTransform>();
  panelRect->anchorMin = {0.5f, 0};
  panelRect->anchorMax = {0.5f, 0};
  panelRect->sizeDelta = {760, 84};
  panel->transform().setLocalPosition({0, 90, 0});
  auto* back = panel->addComponent<eng::Image>();
  back->sprite = "panel";
  back->type = eng::ImageType::Sliced;
  back->border = {20, 20, 20, 20};
  // Neither the panel nor its text takes touches, so the scene underneath stays playable while the
  // toast is up.
  back->raycastTarget = false;

  eng::GameObject* label = engine.createObject("Text", panel);
  auto* labelRect = label->addComponent<eng::RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  // The anchors span the panel, so this is relative to its size: 760 - 40 leaves 720 for the
  // words, 20 on each side, as wide as the panel's border.
  labelRect->sizeDelta = {-40, 0};
  auto* words = label->addComponent<eng::Text>();
  words->text = text;
  words->fontSize = 30;
  words->alignment = eng::TextAnchor::MiddleCenter;
  words->font = eng::kBuiltinFont;
  words->color = {1.0f, 0.965f, 0.902f, 1};
  words->outlineWidth = 2;
  words->outlineColor = {0.29f, 0.184f, 0.102f, 1};
  words->raycastTarget = false;
  engine.destroy(root, static_cast<float>(kProgressWarningSeconds));
}

}  // namespace

const std::string& progressCannotBeSavedText(int languageNumber) {
  return language::rowFor(kTexts, kTexts[0].second, languageNumber);
}

void warnProgressCannotBeSaved() {
  eng::Engine* engine = eng::Engine::currentOrNull();
  if (!engine) return;
  // Logged before the flag is tested, so repeated failures still leave a line each.
  eng::log("Progress cannot be saved: a file holding it cannot be read, so it is not replaced");
  auto& state = engine->extension<ProgressWarningShown>();
  if (state.shown) return;
  // One flag serves both places: a toast on the options screen also uses up the one over the
  // scene.
  state.shown = true;
  const std::string& text = progressCannotBeSavedText(pref::read(engine->prefs(), pref::progress_warning::Language));
  if (Option* options = engine->findObjectOfType<Option>()) {
    options->ToastMessage(text);
    return;
  }
  showOverScene(*engine, text);
}

}  // namespace brindle

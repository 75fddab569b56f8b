/*
 * Each frame, works out whether the next-page arrow is visible but its chapter still closed, and
 * shows or hides the hint to match. The page number and the open chapters come from LevelManager,
 * the leaf targets from the shared constants, and the wording from a table by language.
 */
#include "progress/chapter_lock_hint.h"

#include <array>
#include <utility>

#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/level_manager.h"
#include "shared/language_numbers.h"
#include "shared/levels.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// {L} is the leaf target, {C} the chapter it opens.
constexpr const char* kEnglish = "{L} leaves open chapter {C}";
// The German text is split after the bytes of its umlaut because a hex escape takes in every hex
// digit that follows, and the f of the next letters would count as one.
constexpr std::array<std::pair<int, const char*>, 6> kHints{{
    {language::English, kEnglish},
    {language::French, "{L} feuilles ouvrent le chapitre {C}"},
    {language::German,
     "{L} Bl\xC3\xA4tter \xC3\xB6"
     "ffnen Kapitel {C}"},
    {language::Italian, "{L} foglie aprono il capitolo {C}"},
    {language::Portuguese, "{L} folhas abrem o cap\xC3\xADtulo {C}"},
    {language::Spanish, "{L} hojas abren el cap\xC3\xADtulo {C}"},
}};

// Replaces the first mark only; a text without the mark stays as it is.
void fill(std::string& text, const std::string& mark, int value) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
}

}  // namespace

std::string ChapterLockHint::hint(int leaves, int chapter, int language) {
  std::string text = language::rowFor(kHints, kEnglish, language);
  fill(text, "{L}", leaves);
  fill(text, "{C}", chapter);
  return text;
}

void ChapterLockHint::Update() {
  eng::Text* shown = hintText.get();
  const LevelManager* manager = levelManager.get();
  if (!shown || !manager) return;
  const eng::Button* next = manager->nextButton.get();
  const bool arrowShown = next && next->gameObject().activeInHierarchy();
  // The page shown, and the chapter its next arrow leads to.
  struct Gate {
    bool free;
    int leaves;
  };
  const Gate gates[] = {{manager->canvasTwoisFree, kLeavesForChapterTwo},
                        {manager->canvasThreeisFree, kLeavesForChapterThree},
                        {manager->canvasFourisFree, kLeavesForChapterFour}};
  const int page = manager->activeCanvas;
  // The range is tested before gates is indexed; page 3, the last, has no entry and so never shows
  // a hint.
  const bool closed = arrowShown && page >= 0 && page < 3 && !gates[page].free;
  shown->setEnabled(closed);
  if (!closed) return;
  const int languageNumber = pref::read(eng::Engine::current().prefs(), pref::level_select::Language);
  // Pages count from 0 and the arrow leads one chapter on, so page 0 names chapter 2 with 25
  // leaves.
  shown->setText(hint(gates[page].leaves, page + 2, languageNumber));
}

ENG_KIND(ChapterLockHint) {
  k.field("levelManager", &ChapterLockHint::levelManager);
  k.field("hintText", &ChapterLockHint::hintText);
}

}  // namespace brindle

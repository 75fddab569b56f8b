/*
 * Shows the picked level through the alpha of its highlight and loads it by build index. Start
 * raises only the first highlight; SelectLevel rewrites the whole row.
 */
#include "multiplayer/multiplayr_level_select.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace brindle {

namespace {

void setAlpha(eng::Image* highlight, float alpha) {
  if (highlight) highlight->color.a = alpha;
}

}  // namespace

// Level 0 is the one played when nobody picks, so it shows as picked.
void MultiplayrLevelSelect::Start() {
  if (!image.empty()) setAlpha(image.front().get(), 1);
}

void MultiplayrLevelSelect::SelectLevel(int level) {
  selectedLevel = level;
  // Writing both values in one pass clears the previous pick, so no separate record of it is
  // needed; empty entries are skipped by setAlpha.
  for (std::size_t k = 0; k < image.size(); ++k) setAlpha(image[k].get(), static_cast<int>(k) == level ? 1.0f : 0.0f);
}

// With the default offset of 9, level 2 loads build index 11.
void MultiplayrLevelSelect::LoadLevel() { eng::Engine::current().loadScene(selectedLevel + levelOffset); }

void MultiplayrLevelSelect::HomeMenu() { eng::Engine::current().loadScene(0); }

ENG_KIND(MultiplayrLevelSelect) {
  k.field("image", &MultiplayrLevelSelect::image);
  k.field("selectedLevel", &MultiplayrLevelSelect::selectedLevel);
  k.field("levelOffset", &MultiplayrLevelSelect::levelOffset);
  k.op("SelectLevel", &MultiplayrLevelSelect::SelectLevel);
  k.op("LoadLevel", &MultiplayrLevelSelect::LoadLevel);
  k.op("HomeMenu", &MultiplayrLevelSelect::HomeMenu);
}

}  // namespace brindle

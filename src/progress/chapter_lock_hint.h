#pragma once
// Says why the level select's next-page arrow does not work: while the next chapter is
// closed, a text by the arrow reads "25 leaves open chapter 2" (or the target of the page
// shown), in the player's language; the text is hidden while the arrow works or is hidden.
#include <string>

#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class LevelManager;

class ChapterLockHint : public eng::Component {
 public:
  eng::Ref<LevelManager> levelManager;
  eng::Ref<eng::Text> hintText;

  void Update() override;

  // The hint for a chapter and its leaf target in a language (English for one without a row).
  static std::string hint(int leaves, int chapter, int language);
};

}  // namespace brindle

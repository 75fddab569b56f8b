#pragma once
// The words of the story screens, by language number (see shared/language_numbers.h). The texts are
// the game's content exactly as written, odd spellings and trailing blanks included.
#include <array>
#include <string>

namespace brindle::story {

using IntroMessages = std::array<std::string, 5>;

// The five messages the forest god speaks in the intro.
const IntroMessages& introMessagesFor(int language);

struct Endings {
  std::string godsFreed;         // the end scene with endNumber 0
  std::string factoryDestroyed;  // every other endNumber
};

// The closing messages of the end scenes.
const Endings& endingsFor(int language);

}  // namespace brindle::story

#pragma once
// A player's name in a text of fixed size (the name field, the turn label, the round result
// and the ranking): the text holds the whole name and draws it on one line, cut with "…" at
// its width, however long the stored name is and whatever it holds.
#include <string>

#include "platform/ui/text.h"

namespace brindle {

inline void showName(eng::Text& text, const std::string& name) {
  text.ellipsis = true;
  text.setText(name);
}

}  // namespace brindle

#pragma once
// The start and options screen's labels in each language. The colour page's label is
// missing from the fallback row: under another language that page keeps what it showed.
// The cloud buttons' words and the two check boxes' captions have a row of their own, with
// English for any other language.
#include <optional>
#include <string>

namespace brindle {

struct OptionLabels {
  std::string start;
  std::string options;
  std::string quit;
  std::string language;
  std::string back;
  std::optional<std::string> colour;
};

struct OptionCaptions {
  std::string save;
  std::string load;
  std::string invertControl;
  std::string shotPath;
  std::string reduceMotion;
  // The extra key buttons: "Shoot: W, K", "Back: Esc, Tab"; the last while a key is awaited.
  std::string shootKey;
  std::string backKey;
  std::string pressAKey;
};

// The row of the language number, or the fallback row for any number without one.
const OptionLabels& optionLabelsFor(int language);
const OptionCaptions& optionCaptionsFor(int language);

}  // namespace brindle

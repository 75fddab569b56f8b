#pragma once
// Reads the translation table shipped as the text resource "BrindleTranslate" and logs it
// whole. Nothing on screen comes from it: every screen keeps its own table of texts.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace brindle {

class CSVReader : public eng::Component {
 public:
  static constexpr const char* kResourceName = "BrindleTranslate";

  std::map<std::string, std::vector<std::string>> textTranslationsDictionary;

  enum class Language { EN = 0, DE = 1, SP = 2, FR = 3, IT = 4 };

  void Start() override;

  const std::map<std::string, std::vector<std::string>>& ReadCSVFile();
  // Splits at every ';' as it stands (no quoting, no trimming): the first field is the key,
  // the others its value.
  void AddLineToDictionary(const std::string& line);
};

}  // namespace brindle

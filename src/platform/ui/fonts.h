#pragma once
// Font names as scenes and components give them, turned into font files.
//
// "Arial.ttf", the engine's built-in font, is Liberation Sans (fonts-liberation). The tree
// font of titles and story texts is Cabin Sketch Bold (fonts-cabinsketch), named
// "CabinSketch-Bold.ttf" or kTreeFont. Any other name is a file in assets/fonts/ or a
// system font file of that name. A name that finds nothing logs one line and falls back
// to the built-in font.
#include <filesystem>
#include <map>
#include <string>

namespace eng {

inline constexpr const char* kBuiltinFont = "Arial.ttf";
inline constexpr const char* kTreeFont = "CabinSketch-Bold.ttf";

class FontFiles {
 public:
  explicit FontFiles(std::filesystem::path assetsDir);
  // A readable font file, or empty when not even the built-in font is installed.
  const std::string& resolve(const std::string& name);

 private:
  std::string find(const std::string& fileName) const;
  std::filesystem::path assetsDir_;
  std::map<std::string, std::string> resolved_;
};

}  // namespace eng

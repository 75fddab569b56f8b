#pragma once
// What a renderer draws with: a colour and named float and colour properties, as a shader
// would take them. Every renderer owns its own instance, so changing one sprite's material
// never touches another's.
//
// Properties the drawing understands:
//   "_Color" - the same as `color`, multiplied into the renderer's own colour;
//   "_Fade"  - the dissolve: at 0.35 and above the picture is whole; below it breaks up into
//              noise with a glowing edge, and at 0 or less nothing is left. Starts at 1.
//
// Scene files write it as {"color": "#ffffff", "floats": {"_Fade": 1}, "colors": {...}}.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace eng {

class Material {
 public:
  static constexpr float kDissolveStart = 0.35f;

  Material();

  Color color = Color::white();

  void setFloat(std::string_view property, float value);
  // 0 for a property that was never set.
  float getFloat(std::string_view property) const;
  void setColor(std::string_view property, Color value);
  // White for a property that was never set; "_Color" is `color`.
  Color getColor(std::string_view property) const;
  bool hasProperty(std::string_view property) const;

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  bool operator==(const Material&) const = default;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

template <>
struct FieldCodec<Material> {
  static Json save(const Material& m, const RefWriter&);
  static Result<void> load(Material& m, const Json& j, RefResolver&);
  static void copy(Material& d, const Material& s, const CloneMap&) { d = s; }
};

}  // namespace eng

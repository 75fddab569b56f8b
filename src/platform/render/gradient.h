#pragma once
// A colour that varies over 0..1: colour keys and opacity keys, each interpolated linearly
// and held flat before the first and after the last key. With no keys it is opaque white.
//
// Scene files write it as {"colorKeys": [{"color": "#ff0000", "time": 0}, ...],
// "alphaKeys": [{"alpha": 1, "time": 0}, ...]}, or as a single colour for a constant.
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace eng {

struct GradientColorKey {
  Color color;
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  static Gradient constant(Color c);

  // Keys are kept sorted by time.
  void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  Color evaluate(float time) const;
  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

template <>
struct FieldCodec<Gradient> {
  static Json save(const Gradient& g, const RefWriter&);
  static Result<void> load(Gradient& g, const Json& j, RefResolver&);
  static void copy(Gradient& d, const Gradient& s, const CloneMap&) { d = s; }
};

}  // namespace eng

#pragma once
// A colour gradient as particle emitters take it for their start colour: colour keys and
// opacity keys, each at a time from 0 to 1.
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace brindle {

struct ColorGradient {
  struct ColorKey {
    eng::Color color;
    float time = 0;
    bool operator==(const ColorKey&) const = default;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const AlphaKey&) const = default;
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  bool operator==(const ColorGradient&) const = default;

  // As scene files write a gradient: {"colorKeys": [{"color": [r, g, b], "time": t}, ...],
  // "alphaKeys": [{"alpha": a, "time": t}, ...]}.
  eng::Json toJson() const {
    eng::Json colors = eng::Json::array(), alphas = eng::Json::array();
    for (const ColorKey& k : colorKeys)
      colors.push_back({{"color", eng::Json::array({k.color.r, k.color.g, k.color.b})}, {"time", k.time}});
    for (const AlphaKey& k : alphaKeys) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
    return {{"colorKeys", colors}, {"alphaKeys", alphas}};
  }
};

inline eng::Json toJson(eng::Color c) { return eng::Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace brindle

/*
 * Samples a colour gradient and converts it to and from JSON. Colour and opacity live in two
 * separate key lists, which setKeys sorts by time and evaluate samples independently before
 * joining the results. Loading gathers both lists in local variables and hands them to setKeys at
 * the end, so an error part way leaves the gradient unchanged.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace eng {

namespace {
// Finds the first key at or after t and blends from the key before it, so the keys must be sorted.
// For keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, a quarter of the way to the later key.
template <class Key, class Value, class Get>
Value sample(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      float f = span > 0 ? (t - a.time) / span : 1;
      return get(a) + (get(b) - get(a)) * f;
    }
  }
  return get(keys.back());
}

// Supplies the +, - and * that sample needs to blend a value, and leaves alpha out because it has
// its own keys.
struct Rgb {
  float r, g, b;
  Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  setKeys(std::move(colorKeys), std::move(alphaKeys));
}

// One key in each list is enough, as sample holds a lone key's value on both sides of it. The
// alpha is passed separately because evaluate ignores the alpha inside a colour key.
Gradient Gradient::constant(Color c) { return Gradient({{c, 0}}, {{c.a, 0}}); }

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // A stable sort keeps keys of equal time in the order given, which decides the two sides of a
  // sudden colour change.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float time) const {
  Rgb rgb = sample(colorKeys_, time, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  float a = sample(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, a};
}

Json FieldCodec<Gradient>::save(const Gradient& g, const RefWriter& w) {
  Json colors = Json::array(), alphas = Json::array();
  for (const auto& k : g.colorKeys())
    colors.push_back({{"color", FieldCodec<Color>::save(k.color, w)}, {"time", k.time}});
  for (const auto& k : g.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
  return {{"colorKeys", colors}, {"alphaKeys", alphas}};
}

Result<void> FieldCodec<Gradient>::load(Gradient& g, const Json& j, RefResolver& r) {
  if (j.is_string() || j.is_array()) {
    Color c;
    if (Result<void> read = FieldCodec<Color>::load(c, j, r); !read) return read;
    g = Gradient::constant(c);
    return {};
  }
  if (!j.is_object())
    return Error{"expected a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}, got " + jsonTypeName(j)};
  // An unknown key is an error, so a misspelt list name is reported instead of quietly giving the
  // default white or opaque.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "colorKeys" && it.key() != "alphaKeys") return Error{"unknown gradient key \"" + it.key() + "\""};
  auto readTime = [](const Json& key) -> Result<float> {
    if (!key.contains("time") || !key["time"].is_number()) return Error{"gradient key without a number \"time\""};
    return readFloat(key["time"]);
  };
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  // Either list may be absent and then stays empty, so a gradient with colour keys alone is fully
  // opaque.
  if (j.contains("colorKeys")) {
    if (!j["colorKeys"].is_array()) return Error{"\"colorKeys\" must be a list"};
    for (const Json& key : j["colorKeys"]) {
      if (!key.is_object() || !key.contains("color")) return Error{"a colour key needs \"color\" and \"time\""};
      GradientColorKey k;
      if (Result<void> read = FieldCodec<Color>::load(k.color, key["color"], r); !read) return read;
      Result<float> time = readTime(key);
      if (!time) return time.error();
      k.time = *time;
      colors.push_back(k);
    }
  }
  if (j.contains("alphaKeys")) {
    if (!j["alphaKeys"].is_array()) return Error{"\"alphaKeys\" must be a list"};
    for (const Json& key : j["alphaKeys"]) {
      if (!key.is_object() || !key.contains("alpha") || !key["alpha"].is_number())
        return Error{"an opacity key needs a number \"alpha\" and \"time\""};
      Result<float> alpha = readFloat(key["alpha"]);
      if (!alpha) return alpha.error();
      Result<float> time = readTime(key);
      if (!time) return time.error();
      alphas.push_back({*alpha, *time});
    }
  }
  g.setKeys(std::move(colors), std::move(alphas));
  return {};
}

}  // namespace eng

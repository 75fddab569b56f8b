/*
 * Evaluates a piecewise linear curve and converts it to and from JSON. The constructor and addKey
 * both keep keys_ sorted by time, and evaluate relies on that order when it scans for the first
 * key at or after the requested time. Loading builds the whole key list before assigning it, so a
 * bad key leaves the target curve as it was.
 */
#include "platform/render/animation_curve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationCurve::addKey(float time, float value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, {time, value});
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  // Two keys at one time make a step: with keys (0, 0), (1, 5), (1, 9), time 1 gives 5 and later
  // times give 9.
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    if (time <= keys_[i].time) {
      const Keyframe& a = keys_[i - 1];
      const Keyframe& b = keys_[i];
      float span = b.time - a.time;
      return span > 0 ? lerp(a.value, b.value, (time - a.time) / span) : b.value;
    }
  }
  return keys_.back().value;
}

Json FieldCodec<AnimationCurve>::save(const AnimationCurve& c, const RefWriter&) {
  Json a = Json::array();
  for (const auto& k : c.keys()) a.push_back(Json::array({k.time, k.value}));
  return a;
}

Result<void> FieldCodec<AnimationCurve>::load(AnimationCurve& c, const Json& j, RefResolver&) {
  if (j.is_number()) {
    Result<float> value = readFloat(j);
    if (!value) return value.error();
    c = AnimationCurve::constant(*value);
    return {};
  }
  if (!j.is_array()) return Error{"expected a curve [[time, value], ...] or a number, got " + jsonTypeName(j)};
  std::vector<Keyframe> keys;
  for (const Json& k : j) {
    float f[2];
    if (Result<void> read = loadFloats(k, f, 2, 2, "a key [time, value]"); !read) return read;
    keys.push_back({f[0], f[1]});
  }
  c = AnimationCurve(std::move(keys));
  return {};
}

}  // namespace eng

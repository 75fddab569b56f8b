#pragma once
// A float that varies over time: keys interpolated linearly, flat outside the first and
// last key. Scene files write it as [[time, value], ...] or as one number for a constant.
#include <vector>

#include "platform/core/field_codec.h"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve constant(float value) { return AnimationCurve({{0, value}, {1, value}}); }
  static AnimationCurve linear(float from, float to) { return AnimationCurve({{0, from}, {1, to}}); }

  // Keeps the keys sorted by time.
  void addKey(float time, float value);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // 0 for an empty curve.
  float evaluate(float time) const;
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static Json save(const AnimationCurve& c, const RefWriter&);
  static Result<void> load(AnimationCurve& c, const Json& j, RefResolver&);
  static void copy(AnimationCurve& d, const AnimationCurve& s, const CloneMap&) { d = s; }
};

}  // namespace eng

#pragma once
// Clips and the state lists of animators, kept as JSON in assets/.
//
// A clip, assets/animations/NAME.json:
//   { "length": 1.0, "loop": false,
//     "curves": [ { "path": "", "property": "position.y", "keys": [[0, 0], [0.5, 1]] } ],
//     "events": [ { "time": 0.5, "operation": "Ring", "argument": 2 } ] }
//   path: "" for the animator's own object, else a child path ("Arm/Hand").
//   property: position.x, position.y, position.z, rotation, scale.x, scale.y, the sprite
//   colour's color.r, color.g, color.b, opacity (its alpha), active (shown at 0.5 and
//   above), or material.NAME, a float property of the sprite's material ("material._Fade"). Position, rotation and
//   scale are the object's local values. An event calls an operation of the animator's object with an optional argument
//   (a JSON integer, number, string or bool).
//
// An animator's states, assets/animators/NAME.json:
//   { "defaultState": "Idle", "states": { "Idle": { "clip": "LeverIdle", "speed": 1 } } }
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/kind_registry.h"
#include "platform/core/result.h"
#include "platform/render/animation_curve.h"

namespace eng {

enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  Rotation,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  Opacity,
  Active,
  MaterialFloat
};

struct ClipCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string materialProperty;  // for MaterialFloat: "_Fade" of "material._Fade"
  AnimationCurve curve;
};

struct ClipEvent {
  float time = 0;
  std::string operation;
  OpArg argument;
};

struct AnimationClip {
  float length = 1;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time
};

struct AnimatorState {
  std::string clip;
  float speed = 1;
};

struct AnimatorController {
  std::string defaultState;
  std::map<std::string, AnimatorState, std::less<>> states;
  std::map<std::string, AnimationClip, std::less<>> clips;  // by clip name
};

// Reads the animator's states and every clip they name.
Result<AnimatorController> loadAnimatorController(const std::filesystem::path& assetsDir, const std::string& name);
Result<AnimationClip> parseAnimationClip(const Json& document);

}  // namespace eng

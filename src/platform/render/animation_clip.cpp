/*
 * Turns JSON into animation clips and animator controllers, and answers a malformed document with
 * an error instead of a partly filled result. The controller loader walks the animator's states
 * and, the first time a state names a clip, reads that clip's file and hands it to the clip
 * parser. States that name the same clip therefore share one parsed copy, while each keeps its own
 * speed.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>
#include <optional>

#include "platform/core/json_document.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

// The exact, case-sensitive names a curve may animate. Material properties are not listed, because
// they are recognised by their prefix in the parser.
const std::pair<const char*, AnimatedProperty> kProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ}, {"rotation", AnimatedProperty::Rotation},
    {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
    {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},       {"opacity", AnimatedProperty::Opacity},
    {"active", AnimatedProperty::Active},
};

// Integers are tested before numbers in general, because is_number is true for both: 3 becomes an
// int and 3.0 a float. Null, arrays and objects give an empty argument.
OpArg argumentOf(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  return {};
}

}  // namespace

Result<AnimationClip> parseAnimationClip(const Json& doc) {
  if (!doc.is_object()) return Error{"a clip must be an object"};
  AnimationClip clip;
  try {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      // The type is part of each test, so a known key with the wrong type, such as "length": "2",
      // falls through to the error in the last branch.
      if (key == "length" && v.is_number()) {
        clip.length = v.get<float>();
      } else if (key == "loop" && v.is_boolean()) {
        clip.loop = v.get<bool>();
      } else if (key == "curves" && v.is_array()) {
        for (const Json& c : v) {
          if (!c.is_object() || !c.contains("property") || !c.contains("keys"))
            return Error{"a curve needs \"property\" and \"keys\""};
          ClipCurve curve;
          // A missing path becomes empty, but a path or property that is not a string throws and
          // ends in the catch below.
          curve.path = c.value("path", "");
          std::string property = c["property"].get<std::string>();
          auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const auto& p) { return property == p.first; });
          // "material." is nine characters long, so "material.glow" yields "glow". The bare prefix
          // fails the size test and is reported as an unknown property.
          if (property.starts_with("material.") && property.size() > 9) {
            curve.property = AnimatedProperty::MaterialFloat;
            curve.materialProperty = property.substr(9);
          } else if (found == std::end(kProperties)) {
            return Error{"unknown animated property \"" + property + "\""};
          } else {
            curve.property = found->second;
          }
          // The codec's load takes a reference resolver; this one drops whatever is deferred to
          // it, so keys cannot refer to game objects.
          struct NoRefs : RefResolver {
            void defer(const std::string&, std::function<Result<void>(GameObject*)>) override {}
          } none;
          if (Result<void> keys = FieldCodec<AnimationCurve>::load(curve.curve, c["keys"], none); !keys)
            return keys.error();
          clip.curves.push_back(std::move(curve));
        }
      } else if (key == "events" && v.is_array()) {
        for (const Json& e : v) {
          if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("operation") ||
              !e["operation"].is_string())
            return Error{"an event needs a number \"time\" and a string \"operation\""};
          clip.events.push_back({e["time"].get<float>(), e["operation"].get<std::string>(),
                                 e.contains("argument") ? argumentOf(e["argument"]) : OpArg{}});
        }
      } else {
        return Error{"unknown or badly typed clip key \"" + key + "\""};
      }
    }
  } catch (const std::exception& e) {
    // JSON access reports a wrong type by throwing; callers of this function get it as an ordinary
    // error instead.
    return Error{e.what()};
  }
  if (clip.length < 0) return Error{"a clip's \"length\" cannot be negative"};
  // The stable sort keeps events with equal times in document order: times 0.5, 0.2, 0.5 become
  // 0.2, then the first 0.5, then the second.
  std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return clip;
}

Result<AnimatorController> loadAnimatorController(const std::filesystem::path& assetsDir, const std::string& name) {
  std::filesystem::path file = assetsDir / "animators" / (name + ".json");
  Result<std::shared_ptr<const Json>> read = readJsonDocument(file);
  if (!read) return read.error();
  const Json& doc = **read;
  AnimatorController controller;
  // Nothing in this function catches exceptions, so the type of each value is checked before it is
  // read.
  if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_object())
    return Error{file.string() + ": an animator needs \"states\""};
  if (doc.contains("defaultState")) {
    if (!doc["defaultState"].is_string()) return Error{file.string() + ": \"defaultState\" must be a state name"};
    controller.defaultState = doc["defaultState"].get<std::string>();
  }
  for (auto it = doc["states"].begin(); it != doc["states"].end(); ++it) {
    const Json& s = it.value();
    if (!s.is_object() || !s.contains("clip") || !s["clip"].is_string())
      return Error{file.string() + ": state \"" + it.key() + "\" needs a \"clip\""};
    // A state without a "speed" plays at 1.
    AnimatorState state{s["clip"].get<std::string>(), 1.0f};
    if (s.contains("speed")) {
      if (!s["speed"].is_number())
        return Error{file.string() + ": state \"" + it.key() + "\": \"speed\" must be a number"};
      state.speed = s["speed"].get<float>();
    }
    // Keyed by clip name, so a second state using the clip skips both the file read and the parse.
    if (!controller.clips.count(state.clip)) {
      std::filesystem::path clipFile = assetsDir / "animations" / (state.clip + ".json");
      Result<std::shared_ptr<const Json>> clipDoc = readJsonDocument(clipFile);
      if (!clipDoc) return clipDoc.error();
      Result<AnimationClip> clip = parseAnimationClip(**clipDoc);
      // The parser does not know which file it was given, so the path is put in front of its
      // message here.
      if (!clip) return Error{clipFile.string() + ": " + clip.message()};
      controller.clips.emplace(state.clip, std::move(clip).value());
    }
    controller.states.emplace(it.key(), state);
  }
  // Checked only after the loop, when all states are known. An empty name passes, so an animator
  // may leave out its default state.
  if (!controller.defaultState.empty() && !controller.states.count(controller.defaultState))
    return Error{file.string() + ": the default state \"" + controller.defaultState + "\" is not among the states"};
  return controller;
}

}  // namespace eng

#pragma once
// Placement rules for level files (scenes and prefabs) that the engine cannot enforce
// while loading, because breaking them still loads but shows or plays wrong:
//
//   - Water (the "Water" prefab, or any object with a DynamicWater2D) builds its mesh from
//     world coordinates but draws it in its own frame, and takes its trigger area from the
//     sprite on its own object. So the water object and all its ancestors sit at the
//     origin, unrotated, at unit scale, and its `sprite` is its own object (".").
//   - Lasers (the "Laser" prefab, or any object with a LaserSize) measure their beam in
//     world units along their own axis, so they and their ancestors have unit scale.
//
// A prefab instance that does not set a transform value takes its prefab's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace level_check {

using Json = nlohmann::json;

// The root object of the named prefab file, or none when there is no such prefab.
using PrefabLookup = std::function<std::optional<Json>(const std::string& name)>;

enum class FileKind { Scene, Prefab };

// One line per broken rule: "object \"PATH\": what is wrong". Empty when all is well.
std::vector<std::string> checkLevelFile(const Json& document, FileKind kind, const PrefabLookup& prefabs);

}  // namespace level_check

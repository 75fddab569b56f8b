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
//   - A multiplayer level (a scene named "MultiplayerLevel_N", or one that holds a turn
//     manager) indexes four creatures and four start places without checking, and its
//     round result reads five texts from each of two tagged columns and four trophy rows:
//     so exactly four creatures (objects with a PlayerController), each with an animator
//     that has a "Blink" state and a turn marker (its first child, with a sprite, not the
//     direction arrow); at least four objects tagged "StartPosition"; a text tagged
//     "ShootText"; at least five texts under "PlayerGrid" and under "RankGrid"; at least
//     four horizontal layout groups under "WinsGrid".
//   - A level's finish area matches the basket drawn on it (finish_rule.h).
//
// A prefab instance that does not set a transform value takes its prefab's; it has its
// prefab's components (its own entries override them) and children (its own come after).
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace level_check {

using Json = nlohmann::json;

// The root object of the named prefab file, or none when there is no such prefab.
using PrefabLookup = std::function<std::optional<Json>(const std::string& name)>;

enum class FileKind { Scene, Prefab };

// One line per broken rule: "object \"PATH\": what is wrong", or "multiplayer level: what
// is wrong". Empty when all is well. `animators` finds an animator file by name (for the
// "Blink" rule); `sceneName` is the file's name without ".json".
std::vector<std::string> checkLevelFile(const Json& document, FileKind kind, const PrefabLookup& prefabs,
                                        const PrefabLookup& animators = {}, const std::string& sceneName = {});

}  // namespace level_check

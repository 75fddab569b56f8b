#pragma once
// Scene and prefab files (JSON) turned into objects, and the running world turned back
// into JSON for dumps.
//
// A scene file:  { "objects": [ OBJECT, ... ] }
// A prefab file: OBJECT
// OBJECT:
//   { "name": "Player", "tag": "Player", "layer": "Default" (or 0..31), "active": true,
//     "position": [x, y] or [x, y, z], "rotation": degrees, "scale": [x, y] or [x, y, z],
//     "components": [ { "kind": "Rigidbody2D", "enabled": true, "gravityScale": 1, ... } ],
//     "children": [ OBJECT, ... ] }
// or an instance of a prefab, with any of the keys above overriding the prefab's root:
//   { "prefab": "SpikeBall", "position": [3, 1], "components": [ { "kind": "SpikeBall", "speed": 2 } ],
//     "overrides": { "Child/Path": { "active": false, "components": [ ... ] } } }
//   A component entry of an instance changes the first component of its kind on that
//   object, or adds one when the object has none.
//
// References to objects and components are paths of names: from the scene's roots in a
// scene file ("Level/Player/Arrow"), from the prefab's root in a prefab file ("." is the
// root itself, "Arrow" a child). "prefab:Name" names the template of a prefab file.
// Any error (bad JSON, unknown key, kind or field, wrong type, dangling reference) refuses
// the whole file with one message naming the file, the object and the field.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/game_object.h"
#include "platform/core/result.h"

namespace eng {

class Layers;
class Engine;

struct PreparedScene {
  std::vector<std::shared_ptr<GameObject>> owned;
  std::vector<GameObject*> roots;
};

// Templates from assets/prefabs/<Name>.json, loaded once on first use and never live.
class PrefabLibrary {
 public:
  PrefabLibrary(std::filesystem::path folder, const Layers& layers);
  ~PrefabLibrary();
  // The template, loaded on first use, or why it cannot be.
  Result<GameObject*> get(std::string_view name);
  // The prefab name of a template root (for dumps), or empty.
  std::string nameOf(const GameObject* templateRoot) const;

 private:
  std::filesystem::path folder_;
  const Layers& layers_;
  std::map<std::string, PreparedScene, std::less<>> loaded_;
  std::vector<std::string> loading_;  // guards against a prefab that contains itself
};

// The file's objects, detached (not live) until adopted; on an error nothing of the file is kept.
Result<PreparedScene> loadSceneFile(const std::filesystem::path& file, PrefabLibrary& prefabs, const Layers& layers);
Result<PreparedScene> loadSceneJson(const Json& document, const std::string& fileLabel, PrefabLibrary& prefabs,
                                    const Layers& layers);

// Copies a tree of objects with its components; references inside the tree point into the copy.
// The copies are added to `owned` only when the whole tree could be copied.
Result<std::shared_ptr<GameObject>> cloneTree(const GameObject& original,
                                              std::vector<std::shared_ptr<GameObject>>& owned);

// The path of names by which a scene file would refer to the object.
std::string objectPath(const GameObject& object);

// Every object of the running world with its transform and components' fields.
Json dumpWorld(Engine& engine);

// The build list: assets/scenes/build.json, a list of scene names in build order; the
// scene named N is the file assets/scenes/N.json.
struct BuildList {
  std::vector<std::string> names;
  Result<void> load(const std::filesystem::path& file);
  int indexOf(std::string_view name) const;
};

}  // namespace eng

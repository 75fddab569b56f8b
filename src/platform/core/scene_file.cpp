/*
 * Turns scene and prefab JSON into detached object trees, copies such trees, and writes the
 * running world back as JSON. Loading has two stages: Builder creates the objects and applies
 * their keys while a FileResolver queues references as paths, and the paths are looked up once the
 * whole file is built, so a reference may point forward. Prefab instances are copies of templates
 * that PrefabLibrary loads through the same Builder, so prefabs can nest. Inside, a refused file
 * travels as a LoadError; the public functions turn it into a failed Result. PreparedScene's
 * shared pointers own the objects, and the plain pointers elsewhere only refer to them.
 */
#include "platform/core/scene_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/json_document.h"
#include "platform/core/json_stream.h"
#include "platform/core/kind_registry.h"
#include "platform/core/layers.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

// An error that already carries its full place in the file.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where in the file the loader is at the moment. Builder updates the resolver's copy as it
// descends, so a message can be made at whatever point something is refused.
class Place {
 public:
  std::string file;
  std::string object;
  std::string component;
  std::string field;
  // Empty parts are left out. File "a.json", object "Level/Player", component "Rigidbody2D" and
  // field "mass" give: a.json: object "Level/Player": component Rigidbody2D: field "mass": reason.
  std::string describe(const std::string& reason) const {
    std::string s = file;
    if (!object.empty()) s += ": object \"" + object + "\"";
    if (!component.empty()) s += ": component " + component;
    if (!field.empty()) s += ": field \"" + field + "\"";
    return s + ": " + reason;
  }
};

// Resolves paths once every object of the file exists.
class FileResolver : public RefResolver {
 public:
  explicit FileResolver(PrefabLibrary& prefabs) : prefabs_(prefabs) {}
  Place place;
  // Must be filled in before resolveAll(); while building goes on it is still empty.
  std::vector<GameObject*> roots;     // scene roots, or the prefab root
  bool relativeToSingleRoot = false;  // prefab files: paths start below the root

  // Keeps a copy of the current place beside the path. By the time resolveAll() runs, place has
  // moved on, and the message must still name the field that held the reference.
  void defer(const std::string& path, std::function<Result<void>(GameObject*)> assign) override {
    pending_.push_back({path, std::move(assign), place});
  }

  // Looks the paths up in the order they were queued and stops at the first that finds nothing or
  // whose target the assign function refuses. Assignments made before that are not undone; the
  // callers discard the whole file instead.
  void resolveAll() {
    for (auto& p : pending_) {
      GameObject* target = lookUp(p.path);
      if (!target) throw LoadError(p.place.describe("no object at the path \"" + p.path + "\""));
      if (Result<void> assigned = p.assign(target); !assigned) throw LoadError(p.place.describe(assigned.message()));
    }
    // A second call must not assign again.
    pending_.clear();
  }

 private:
  // Gives null when nothing matches. The three forms are tried in order: a "prefab:" path, a path
  // below the single root of a prefab file, and a path that begins with a scene root's name.
  GameObject* lookUp(const std::string& path) {
    if (path.rfind("prefab:", 0) == 0) {
      // "prefab:SpikeBall/Arrow" leaves "SpikeBall/Arrow" once the 7 characters of the prefix are
      // gone; the slash splits it into the template "SpikeBall" and the child path "Arrow".
      // Without a slash the template's root itself is meant.
      std::string rest = path.substr(7);
      auto slash = rest.find('/');
      Result<GameObject*> root = prefabs_.get(rest.substr(0, slash));
      if (!root) return nullptr;
      return slash == std::string::npos ? *root : (*root)->transform().find(rest.substr(slash + 1));
    }
    if (relativeToSingleRoot) {
      if (roots.empty()) return nullptr;
      if (path == ".") return roots[0];
      return roots[0]->transform().find(path);
    }
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
      // Several roots may share a name. A root that has the name but not the rest of the path does
      // not end the search, so "Level/Player" is found in the second "Level" when the first has no
      // such child.
      if (r->name != first) continue;
      if (slash == std::string::npos) return r;
      if (GameObject* found = r->transform().find(path.substr(slash + 1))) return found;
    }
    return nullptr;
  }

  struct Pending {
    std::string path;
    std::function<Result<void>(GameObject*)> assign;
    Place place;
  };
  PrefabLibrary& prefabs_;
  std::vector<Pending> pending_;
};

// Deep enough for any level; a file nested deeper is refused before it can exhaust the
// stack of the loader or of the engine's walks over the tree.
constexpr int kMaximumDepth = 64;

// Levels of objects from this one down to its deepest descendant (1 for a leaf).
int heightOf(const GameObject& root) {
  int height = 0;
  // An explicit stack in place of recursion, so a deep tree costs heap memory and not call stack.
  std::vector<std::pair<const GameObject*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [o, level] = stack.back();
    stack.pop_back();
    height = std::max(height, level);
    for (const GameObject* child : o->transform().children()) stack.push_back({child, level + 1});
  }
  return height;
}

// Makes the objects of one file. New objects go into out_.owned at once, which keeps the plain
// pointers used here and in the resolver valid until the caller discards or hands over the result.
// The first problem is thrown as a LoadError, leaving a half-built tree that the caller must drop.
class Builder {
 public:
  Builder(PrefabLibrary& prefabs, const Layers& layers, FileResolver& resolver, PreparedScene& out)
      : prefabs_(prefabs), layers_(layers), resolver_(resolver), out_(out) {}

  // depth: 1 for a root of the file.
  GameObject* build(const Json& j, GameObject* parent, const std::string& parentPath, int depth = 1) {
    // Checked on the way in, before anything is created, because build() and applyObjectKeys()
    // call each other once for each level of the file.
    if (depth > kMaximumDepth) throw LoadError(resolver_.place.describe(tooDeep()));
    if (!j.is_object()) throw LoadError(resolver_.place.describe("an object must be a JSON object"));
    std::string name;
    if (j.contains("name")) {
      if (!j["name"].is_string()) {
        // The object has no usable name yet, so the message shows its parent's path with a
        // placeholder.
        Place p = resolver_.place;
        p.object = parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)";
        p.field = "name";
        throw LoadError(p.describe("expected a string, got " + jsonTypeName(j["name"])));
      }
      name = j["name"].get<std::string>();
    }
    std::shared_ptr<GameObject> object;
    if (j.contains("prefab")) {
      object = instancePrefab(j, name, parentPath);
      // A prefab brings its own levels, which the depth of this entry does not show. An instance
      // at depth 60 of a prefab 5 levels high reaches 60 - 1 + 5 = 64 and is accepted; one 6
      // levels high reaches 65 and is refused.
      if (depth - 1 + heightOf(*object) > kMaximumDepth) throw LoadError(resolver_.place.describe(tooDeep()));
    } else {
      if (name.empty()) name = "GameObject";
      object = std::make_shared<GameObject>(name);
      out_.owned.push_back(object);
    }
    GameObject* raw = object.get();
    if (parent) raw->transform().setParent(parent, false);
    // Taken from the object and not from the JSON, because an instance without a "name" carries
    // its template's name.
    std::string path = parentPath.empty() ? raw->name : parentPath + "/" + raw->name;
    applyObjectKeys(*raw, j, path, j.contains("prefab"), depth);
    return raw;
  }

 private:
  static std::string tooDeep() { return "objects are nested deeper than " + std::to_string(kMaximumDepth) + " levels"; }

  // Copies the template and renames the copy's root when the entry gives a name. The first use of
  // a prefab loads its file here, in the middle of building the current one.
  std::shared_ptr<GameObject> instancePrefab(const Json& j, const std::string& name, const std::string& parentPath) {
    if (!j["prefab"].is_string()) throw LoadError(resolver_.place.describe("\"prefab\" must be a prefab name"));
    std::string prefabName = j["prefab"].get<std::string>();
    Result<GameObject*> tmpl = prefabs_.get(prefabName);
    Place p = resolver_.place;
    // The resolver's place still points at the parent at this stage, so the path this object is
    // going to have is put together for the messages. An entry without a name is shown under its
    // prefab's name.
    p.object =
        parentPath.empty() ? (name.empty() ? prefabName : name) : parentPath + "/" + (name.empty() ? prefabName : name);
    if (!tmpl) throw LoadError(p.describe(tmpl.message()));
    Result<std::shared_ptr<GameObject>> object = cloneTree(**tmpl, out_.owned);
    if (!object) throw LoadError(p.describe(object.message()));
    if (!name.empty()) (*object)->name = name;
    return std::move(object).value();
  }

  // Applies one JSON entry to an object that already exists. It serves new objects, prefab
  // instances and the targets of overrides; keys that are absent leave the object as it is, which
  // is how an instance keeps its prefab's values.
  void applyObjectKeys(GameObject& o, const Json& j, const std::string& path, bool isInstance, int depth) {
    static const std::set<std::string> keys = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                               "scale", "components", "children", "prefab", "overrides"};
    // Building the children moves the resolver's place, so it is put back at the end for the
    // siblings that follow. A throw skips that, which does no harm because the file's building
    // ends there.
    Place saved = resolver_.place;
    resolver_.place.object = path;
    resolver_.place.component.clear();
    resolver_.place.field.clear();
    // The keys are all checked before the first one is applied, so an unknown key is reported
    // ahead of a bad value in the same entry.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!keys.count(it.key())) throw LoadError(resolver_.place.describe("unknown key \"" + it.key() + "\""));
      if (!isInstance && it.key() == "overrides")
        throw LoadError(resolver_.place.describe("\"overrides\" belongs to prefab instances"));
    }
    applyTransformKeys(o, j);
    if (j.contains("components")) applyComponents(o, j["components"], isInstance);
    if (j.contains("children")) {
      const Json& children = j["children"];
      if (!children.is_array()) throw LoadError(resolver_.place.describe("\"children\" must be a list"));
      for (const Json& c : children) build(c, &o, path, depth + 1);
    }
    // Comes after the children, so an override path can also reach a child that this same entry
    // added to the instance.
    if (j.contains("overrides")) applyOverrides(o, j["overrides"], path, depth);
    resolver_.place = saved;
  }

  // Applies the keys that belong to the object itself. Each value is loaded into a local first
  // where a setter is needed, and the setter runs only if the load succeeded.
  void applyTransformKeys(GameObject& o, const Json& j) {
    // Each key is read on its own, so a value of the wrong type is named in the message.
    auto read = [&](const char* key, auto apply) {
      if (!j.contains(key)) return;
      if (Result<void> applied = apply(j[key]); !applied) {
        Place p = resolver_.place;
        p.field = key;
        throw LoadError(p.describe(applied.message()));
      }
    };
    FileResolver& r = resolver_;
    read("tag", [&](const Json& v) { return FieldCodec<std::string>::load(o.tag, v, r); });
    read("active", [&](const Json& v) {
      bool a = true;
      Result<void> loaded = FieldCodec<bool>::load(a, v, r);
      if (loaded) o.setActive(a);
      return loaded;
    });
    read("layer", [&](const Json& l) -> Result<void> {
      if (l.is_string()) {
        // A negative number means that no layer has this name.
        int layer = layers_.nameToLayer(l.get<std::string>());
        if (layer < 0) return Error{"unknown layer \"" + l.get<std::string>() + "\""};
        o.layer = layer;
        return {};
      }
      // Unsigned and signed numbers are each compared in their own type, so the range is settled
      // before the value is narrowed to int. -1 is refused, and so is a fraction such as 2.5.
      const bool inRange = l.is_number_unsigned() ? l.get<std::uint64_t>() < static_cast<std::uint64_t>(Layers::kCount)
                           : l.is_number_integer()
                               ? l.get<std::int64_t>() >= 0 && l.get<std::int64_t>() < Layers::kCount
                               : false;
      if (!inRange) return Error{"expected a layer name or a number from 0 to 31"};
      o.layer = static_cast<int>(l.get<std::int64_t>());
      return {};
    });
    read("position", [&](const Json& v) {
      Vec3 p;
      Result<void> loaded = FieldCodec<Vec3>::load(p, v, r);
      if (loaded) o.transform().setLocalPosition(p);
      return loaded;
    });
    read("rotation", [&](const Json& v) {
      float d = 0;
      Result<void> loaded = FieldCodec<float>::load(d, v, r);
      if (loaded) o.transform().setLocalRotation(d);
      return loaded;
    });
    read("scale", [&](const Json& v) {
      Vec3 s{1, 1, 1};
      Result<void> loaded = FieldCodec<Vec3>::load(s, v, r);
      // With two numbers, z ends as 1 whatever the codec left there: [2, 3] becomes (2, 3, 1), so
      // the object keeps its depth scale.
      if (v.size() == 2) s.z = 1;
      if (loaded) o.transform().setLocalScale(s);
      return loaded;
    });
  }

  // Entries are applied in list order. On a new object each entry adds a component, even if its
  // kind came before; on an instance or an override target an entry first looks for an existing
  // component to change.
  void applyComponents(GameObject& o, const Json& list, bool isInstance) {
    if (!list.is_array()) throw LoadError(resolver_.place.describe("\"components\" must be a list"));
    for (const Json& entry : list) {
      if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string())
        throw LoadError(resolver_.place.describe("each component needs a \"kind\""));
      std::string kindName = entry["kind"].get<std::string>();
      // Set before the kind is looked up, so that the message about an unknown kind names it.
      resolver_.place.component = kindName;
      const KindInfo* kind = KindRegistry::instance().find(kindName);
      if (!kind || !kind->create) throw LoadError(resolver_.place.describe("unknown component kind"));
      // Two entries of one kind on an instance therefore both change the same component. If the
      // instance had none, the first entry adds it and the second changes it.
      Component* c = isInstance ? o.getComponentByKind(kindName) : nullptr;
      if (!c) c = o.addComponentInstance(kind->create());
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "kind") continue;
        // A reference field may queue its path during load(), and the resolver copies the place at
        // that moment, so the field has to be set beforehand.
        resolver_.place.field = it.key();
        if (it.key() == "enabled") {
          bool enabled = true;
          if (Result<void> loaded = FieldCodec<bool>::load(enabled, it.value(), resolver_); !loaded)
            throw LoadError(resolver_.place.describe(loaded.message()));
          c->setEnabled(enabled);
          continue;
        }
        const FieldInfo* field = kind->field(it.key());
        if (!field) throw LoadError(resolver_.place.describe("unknown field"));
        if (Result<void> loaded = field->load(*c, it.value(), resolver_); !loaded)
          throw LoadError(resolver_.place.describe(loaded.message()));
      }
      resolver_.place.field.clear();
      resolver_.place.component.clear();
    }
  }

  // Changes objects inside an instance by path, "." being its root. Each change goes through
  // applyObjectKeys() as for an instance, so it can alter components and add children.
  void applyOverrides(GameObject& root, const Json& overrides, const std::string& path, int depth) {
    if (!overrides.is_object())
      throw LoadError(resolver_.place.describe("\"overrides\" must map child paths to changes"));
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      GameObject* target = it.key() == "." ? &root : root.transform().find(it.key());
      if (!target) throw LoadError(resolver_.place.describe("the prefab has no child \"" + it.key() + "\""));
      if (!it.value().is_object()) throw LoadError(resolver_.place.describe("an override must be a JSON object"));
      // A new name would break the paths of later overrides and of references, and the target
      // already exists, so it cannot become an instance of something else.
      for (auto k = it.value().begin(); k != it.value().end(); ++k)
        if (k.key() == "prefab" || k.key() == "overrides" || k.key() == "name")
          throw LoadError(resolver_.place.describe("an override cannot change \"" + k.key() + "\""));
      // Counts the steps up from the target, so children added by the override meet the right
      // depth limit. For an instance at depth 2 and the path "Arm/Hand" there are two steps, which
      // puts Hand at depth 4 and its new children at 5.
      int targetDepth = depth;
      for (const GameObject* o = target; o != &root; o = o->transform().parent()) ++targetDepth;
      applyObjectKeys(*target, it.value(), path + "/" + it.key(), true, targetDepth);
    }
  }

  PrefabLibrary& prefabs_;
  const Layers& layers_;
  FileResolver& resolver_;
  PreparedScene& out_;
};

// Builds a scene file's roots while its "objects" list is read and checks the rest of its top
// object, in whatever order the members come. Its verdict is the one a check of the whole
// parsed file gives: first the file's shape, then its first unknown key in key order, then the
// first root that cannot be built, then the references. Of a key given twice the last counts,
// so a second "objects" list starts the building again.
class SceneReader : public JsonStreamReader {
 public:
  SceneReader(std::string fileLabel, PrefabLibrary& prefabs, const Layers& layers, PreparedScene& out)
      : fileLabel_(std::move(fileLabel)),
        prefabs_(prefabs),
        layers_(layers),
        out_(out),
        ownedBefore_(out.owned.size()),
        rootsBefore_(out.roots.size()) {}

  void notAnObject() override { isObject_ = false; }
  void member(const std::string& key, const Json&) override {
    note(key);
    if (key == kObjects) startObjects(false);
  }
  // Starts building only for "objects". Another top-level list is noted as a key and its elements
  // are ignored.
  void listBegins(const std::string& key) override {
    note(key);
    building_ = key == kObjects;
    if (building_) startObjects(true);
  }
  // After the first root that fails, the remaining ones are skipped, so the stored message is that
  // of the earliest failure.
  void element(const Json& j) override {
    if (!building_ || !buildError_.empty()) return;
    try {
      // The object joins the roots only when its whole tree was built.
      out_.roots.push_back(builder_->build(j, nullptr, ""));
    } catch (const LoadError& e) {
      buildError_ = e.what();
    }
  }

  // The verdict; `out` holds the roots only when it is a success.
  Result<void> finish() {
    std::string error = verdict();
    if (error.empty()) return {};
    out_ = {};
    return Error{std::move(error)};
  }

 private:
  static constexpr std::string_view kObjects = "objects";

  // Keeps the smallest unknown key seen so far. If the file has "zeta" and then "alpha", "alpha"
  // is reported, the same as when the members arrive sorted. "comment" is accepted and ignored.
  void note(const std::string& key) {
    if (key == kObjects || key == "comment") return;
    if (!firstUnknownKey_ || key < *firstUnknownKey_) firstUnknownKey_ = key;
  }

  void startObjects(bool isList) {
    objects_ = isList ? Objects::List : Objects::NotAList;
    // Built roots join what `out` already held; a list given again replaces the first one's.
    out_.owned.resize(ownedBefore_);
    out_.roots.resize(rootsBefore_);
    buildError_.clear();
    // The builder refers to the resolver, so it goes first. The fresh resolver also drops the
    // references queued by an earlier "objects" list, whose objects have just been released.
    builder_.reset();
    resolver_ = std::make_unique<FileResolver>(prefabs_);
    resolver_->place.file = fileLabel_;
    builder_ = std::make_unique<Builder>(prefabs_, layers_, *resolver_, out_);
  }

  // Gives the message to report, or an empty string for success. A file without "objects" is
  // refused by the first test, since objects_ is then still Missing; past that test resolver_ is
  // known to exist.
  std::string verdict() {
    if (!isObject_ || objects_ != Objects::List) return fileLabel_ + ": a scene file holds { \"objects\": [ ... ] }";
    if (firstUnknownKey_) return fileLabel_ + ": unknown key \"" + *firstUnknownKey_ + "\"";
    if (!buildError_.empty()) return buildError_;
    try {
      resolver_->roots = out_.roots;
      resolver_->resolveAll();
    } catch (const LoadError& e) {
      return e.what();
    }
    return {};
  }

  enum class Objects { Missing, NotAList, List };
  std::string fileLabel_;
  PrefabLibrary& prefabs_;
  const Layers& layers_;
  PreparedScene& out_;
  std::size_t ownedBefore_;
  std::size_t rootsBefore_;
  bool isObject_ = true;
  Objects objects_ = Objects::Missing;
  // Tells element() whether the list being read is "objects".
  bool building_ = false;
  std::optional<std::string> firstUnknownKey_;
  std::string buildError_;
  // Declared before builder_ so that it is destroyed after it; the builder holds a reference to
  // it.
  std::unique_ptr<FileResolver> resolver_;
  std::unique_ptr<Builder> builder_;
};

// Leads from an object of the original tree to its copy. Anything outside the tree, and null,
// comes back unchanged, so a reference to another prefab's template still points at that template
// in the copy.
class TreeCloneMap : public CloneMap {
 public:
  std::unordered_map<const GameObject*, GameObject*> map_;
  GameObject* map(GameObject* original) const override {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }
};

// First pass of a copy: the objects, their own values and components whose fields are not yet
// filled in. Each object is entered in the map, which must be complete before copyFields() can
// redirect a reference to an object further on in the tree. On failure it gives null and sets
// error, and the caller drops the objects made so far.
std::shared_ptr<GameObject> copyNodes(const GameObject& original, std::vector<std::shared_ptr<GameObject>>& owned,
                                      TreeCloneMap& map, std::string& error) {
  auto copy = std::make_shared<GameObject>(original.name);
  owned.push_back(copy);
  map.map_[&original] = copy.get();
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->setActive(original.activeSelf());
  copy->transform().setLocalPosition(original.transform().localPosition());
  copy->transform().setLocalRotation(original.transform().localRotation());
  copy->transform().setLocalScale(original.transform().localScale());
  for (const auto& c : original.components()) {
    // Destroyed components and children are left out here and in copyFields() alike; the two
    // passes must skip the same ones.
    if (c->isDestroyed()) continue;
    if (!c->kind().create) {
      error = "the component kind " + c->kindName() + " of \"" + original.name + "\" cannot be copied";
      return nullptr;
    }
    auto made = c->kind().create();
    made->setEnabled(c->enabled());
    copy->addComponentInstance(std::move(made));
  }
  for (GameObject* child : original.transform().children()) {
    if (child->isDestroyed()) continue;
    auto childCopy = copyNodes(*child, owned, map, error);
    if (!childCopy) return nullptr;
    childCopy->transform().setParent(copy.get(), false);
  }
  return copy;
}

// Second pass, over the same tree in the same order, run once the map is complete. The const_cast
// only makes the pointer fit map()'s parameter; the original is not changed.
void copyFields(const GameObject& original, const TreeCloneMap& map) {
  GameObject* copy = map.map(const_cast<GameObject*>(&original));
  std::size_t k = 0;
  for (const auto& c : original.components()) {
    if (c->isDestroyed()) continue;
    // k counts only the components that were copied. With originals A, B (destroyed), C the copy
    // holds A and C, so C is matched with index 1. This relies on copyNodes() having added them in
    // the same order.
    Component& target = *copy->components()[k++];
    for (const FieldInfo& f : c->kind().fields) f.copy(target, *c, map);
  }
  for (GameObject* child : original.transform().children())
    if (!child->isDestroyed()) copyFields(*child, map);
}

// Writes references in the form FileResolver::lookUp() reads: a path of names for a live object,
// "prefab:" and a path for one inside a template.
class WorldRefWriter : public RefWriter {
 public:
  explicit WorldRefWriter(PrefabLibrary& prefabs) : prefabs_(prefabs) {}
  Json pathOf(const GameObject* target) const override {
    if (!target) return nullptr;
    if (!target->isLive()) {
      const GameObject* root = target;
      while (root->transform().parent()) root = root->transform().parent();
      std::string name = prefabs_.nameOf(root);
      if (name.empty()) return "(template)";
      // A template's root bears its prefab's name, so only the part from the first slash is kept.
      // Arrow below SpikeBall has the path "SpikeBall/Arrow" and becomes "prefab:SpikeBall/Arrow";
      // the root alone becomes "prefab:SpikeBall".
      std::string path = objectPath(*target);
      auto slash = path.find('/');
      return "prefab:" + name + (slash == std::string::npos ? "" : path.substr(slash));
    }
    return objectPath(*target);
  }

 private:
  PrefabLibrary& prefabs_;
};

// Writes the object, its components that are not destroyed and, by recursion, its children.
Json dumpObject(GameObject& o, const RefWriter& writer) {
  Json j;
  j["name"] = o.name;
  j["tag"] = o.tag;
  j["layer"] = o.layer;
  j["active"] = o.activeSelf();
  // These are not the local values that a scene file gives under the same keys, so a child's
  // dumped position can differ from the one in its file.
  Vec3 p = o.transform().position();
  Vec3 s = o.transform().lossyScale();
  j["position"] = {p.x, p.y, p.z};
  j["rotation"] = o.transform().rotation();
  j["scale"] = {s.x, s.y, s.z};
  Json components = Json::array();
  for (const auto& c : o.components()) {
    if (c->isDestroyed()) continue;
    Json cj;
    cj["kind"] = c->kindName();
    cj["enabled"] = c->enabled();
    for (const FieldInfo& f : c->kind().fields) cj[f.name] = f.save(*c, writer);
    components.push_back(std::move(cj));
  }
  j["components"] = std::move(components);
  Json children = Json::array();
  for (GameObject* child : o.transform().children())
    if (!child->isDestroyed()) children.push_back(dumpObject(*child, writer));
  j["children"] = std::move(children);
  return j;
}

}  // namespace

// Replays a parsed document as the calls a streaming parse would make: a list becomes listBegins()
// and its elements, anything else a single member(). Both ways of loading thus share SceneReader's
// checks and messages.
Result<PreparedScene> loadSceneJson(const Json& document, const std::string& fileLabel, PrefabLibrary& prefabs,
                                    const Layers& layers) {
  PreparedScene out;
  SceneReader reader(fileLabel, prefabs, layers, out);
  if (!document.is_object()) reader.notAnObject();
  if (document.is_object()) {
    for (auto it = document.begin(); it != document.end(); ++it) {
      if (!it->is_array()) {
        reader.member(it.key(), *it);
        continue;
      }
      reader.listBegins(it.key());
      for (const Json& element : *it) reader.element(element);
    }
  }
  if (Result<void> built = reader.finish(); !built) return built.error();
  return out;
}

// Objects are built while the text is still being parsed, so a syntax error near the end can come
// after many objects exist. They are held by the local result and go away with it.
Result<PreparedScene> loadSceneFile(const std::filesystem::path& file, PrefabLibrary& prefabs, const Layers& layers) {
  // A kept document was parsed once for many loads; building from it beats parsing again.
  if (jsonDocumentsKept()) {
    Result<std::shared_ptr<const Json>> document = readJsonDocument(file);
    if (!document) return document.error();
    return loadSceneJson(**document, file.string(), prefabs, layers);
  }
  Result<std::string> text = readJsonText(file);
  if (!text) return text.error();
  PreparedScene out;
  SceneReader reader(file.string(), prefabs, layers, out);
  // Tested before finish(), so invalid JSON is reported ahead of anything wrong with the contents.
  if (std::string invalid = streamJson(*text, reader); !invalid.empty()) return Error{notValidJson(file, invalid)};
  if (Result<void> built = reader.finish(); !built) return built.error();
  return out;
}

Result<std::shared_ptr<GameObject>> cloneTree(const GameObject& original,
                                              std::vector<std::shared_ptr<GameObject>>& owned) {
  TreeCloneMap map;
  // The copies gather here and reach the caller's list only after both passes, so a failed copy
  // leaves that list untouched.
  std::vector<std::shared_ptr<GameObject>> made;
  std::string error;
  auto root = copyNodes(original, made, map, error);
  if (!root) return Error{error};
  copyFields(original, map);
  owned.insert(owned.end(), made.begin(), made.end());
  return root;
}

// Puts the names of the parents in front, one by one: Arrow under Player under Level gives
// "Level/Player/Arrow". A root gives its own name.
std::string objectPath(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* p = object.transform().parent(); p; p = p->transform().parent()) path = p->name + "/" + path;
  return path;
}

PrefabLibrary::PrefabLibrary(std::filesystem::path folder, const Layers& layers)
    : folder_(std::move(folder)), layers_(layers) {}

PrefabLibrary::~PrefabLibrary() = default;

// A failed load is not remembered, so the next call reads the file again. The pointer stays valid
// as long as the library, because loaded_ owns the objects and its entries are not removed.
Result<GameObject*> PrefabLibrary::get(std::string_view name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) {
    ENG_ASSERT(!it->second.roots.empty() && "a loaded prefab keeps its root");
    return it->second.roots[0];
  }
  std::string key(name);
  // The name is listed in loading_ from before its file is built until its references are
  // resolved. If A holds an instance of B and B one of A, the second request for A ends here and
  // not in endless recursion.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
    return Error{"the prefab \"" + key + "\" contains itself"};
  auto file = folder_ / (key + ".json");
  Result<std::shared_ptr<const Json>> document = readJsonDocument(file);
  if (!document) return document.error();
  loading_.push_back(key);
  PreparedScene prepared;
  FileResolver resolver(*this);
  resolver.place.file = file.string();
  resolver.relativeToSingleRoot = true;
  try {
    Builder builder(*this, layers_, resolver, prepared);
    prepared.roots.push_back(builder.build(**document, nullptr, ""));
    resolver.roots = prepared.roots;
    // Runs while the name is still in loading_, so a "prefab:" path that leads back to this file
    // is refused as well.
    resolver.resolveAll();
  } catch (const LoadError& e) {
    loading_.pop_back();
    return Error{e.what()};
  }
  loading_.pop_back();
  // The file may give its root another name. The key replaces it, so instances without a name are
  // called after the prefab, and "prefab:" paths in dumps begin with the right one.
  prepared.roots[0]->name = key;
  GameObject* root = prepared.roots[0];
  loaded_.emplace(key, std::move(prepared));
  return root;
}

// Compares addresses, so an instance copied from the template is not taken for it.
std::string PrefabLibrary::nameOf(const GameObject* templateRoot) const {
  for (const auto& [name, prepared] : loaded_)
    if (!prepared.roots.empty() && prepared.roots[0] == templateRoot) return name;
  return {};
}

// The running state of the world, starting from the engine's root objects; destroyed ones are left
// out at each level.
Json dumpWorld(Engine& engine) {
  WorldRefWriter writer(engine.prefabs());
  Json j;
  j["scene"] = engine.activeSceneName();
  j["buildIndex"] = engine.activeSceneIndex();
  j["time"] = engine.time().time;
  j["frame"] = engine.time().frameCount;
  Json objects = Json::array();
  for (GameObject* r : engine.rootObjects())
    if (!r->isDestroyed()) objects.push_back(dumpObject(*r, writer));
  j["objects"] = std::move(objects);
  return j;
}

// The old names are cleared only after the file has been read and found to be a list, so a missing
// file leaves them as they were.
Result<void> BuildList::load(const std::filesystem::path& file) {
  Result<std::shared_ptr<const Json>> document = readJsonDocument(file);
  if (!document) return document.error();
  if (!(*document)->is_array()) return Error{file.string() + ": expected a list of scene names"};
  names.clear();
  for (const Json& n : **document) {
    if (!n.is_string()) return Error{file.string() + ": every entry must be a scene name"};
    names.push_back(n.get<std::string>());
  }
  return {};
}

// The position in the list is the scene's build index. Gives the first match for a name listed
// twice, and -1 when there is none.
int BuildList::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng

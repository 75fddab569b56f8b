/*
 * Checks a scene or prefab file against the placement rules and returns one line per breach.
 * checkLevelFile sends the objects through Checker, which carries the transforms of all ancestors
 * down to each water and laser. For a scene it adds the finish area's problems, and for a
 * multiplayer one it runs MultiplayerChecker, which merges objects with their prefabs, tallies
 * what it meets and judges the totals at the end. Its collect must therefore have seen all
 * top-level objects before problems is called.
 */
#include "level_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "finish_rule.h"

namespace level_check {

namespace {

// Values relative to the parent. Poses are kept in a chain and judged one by one, not multiplied
// together.
struct Pose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// Stream output drops trailing zeros, so a message says 1 or 0.5 where std::to_string would say
// 1.000000.
std::string format(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

double number(const Json& j, double fallback) { return j.is_number() ? j.get<double>() : fallback; }

// The values an object sets itself, over the ones of its prefab's root.
Pose poseOf(const Json& object, const PrefabLookup& prefabs) {
  Pose pose;
  // Runs on the prefab's root first and on the object second, so that the object's own values win.
  // A coordinate that is not a number leaves the earlier value in place.
  auto apply = [&pose](const Json& o) {
    if (o.contains("position") && o["position"].is_array() && o["position"].size() >= 2) {
      pose.x = number(o["position"][0], pose.x);
      pose.y = number(o["position"][1], pose.y);
    }
    if (o.contains("rotation")) pose.rotation = number(o["rotation"], pose.rotation);
    if (o.contains("scale") && o["scale"].is_array() && o["scale"].size() >= 2) {
      pose.scaleX = number(o["scale"][0], pose.scaleX);
      pose.scaleY = number(o["scale"][1], pose.scaleY);
    }
  };
  if (object.contains("prefab") && object["prefab"].is_string())
    if (auto root = prefabs(object["prefab"].get<std::string>())) apply(*root);
  apply(object);
  return pose;
}

// The pointer leads into the given object, which must stay alive while it is used. Null means that
// the object itself lists no such component; its prefab is not consulted.
const Json* componentOf(const Json& object, const char* kind) {
  if (!object.contains("components") || !object["components"].is_array()) return nullptr;
  for (const Json& c : object["components"])
    if (c.is_object() && c.value("kind", "") == kind) return &c;
  return nullptr;
}

bool isPrefab(const Json& object, const char* name) {
  return object.contains("prefab") && object["prefab"].is_string() && object["prefab"].get<std::string>() == name;
}

// Collects the water and laser problems of one file, in walking order. It keeps a reference to the
// lookup, which must outlive it.
class Checker {
 public:
  // Deeper than any real level; guards against a prefab that contains itself.
  static constexpr int kMaxDepth = 32;

  Checker(FileKind kind, const PrefabLookup& prefabs) : kind_(kind), prefabs_(prefabs) {}

  // The chain is passed by value: each call adds its own pose to a private copy, so siblings do
  // not see one another's.
  void walk(const Json& object, const std::string& parentPath, std::vector<Pose> chain, int depth = 0) {
    if (!object.is_object() || depth > kMaxDepth) return;
    // Kept for the whole call, because the prefab's children are walked by reference into it.
    std::optional<Json> prefabRoot;
    if (object.contains("prefab") && object["prefab"].is_string())
      prefabRoot = prefabs_(object["prefab"].get<std::string>());
    std::string name = object.value("name", "");
    if (name.empty() && object.contains("prefab") && object["prefab"].is_string())
      name = object["prefab"].get<std::string>();
    // Paths as the scene file writes references.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    chain.push_back(poseOf(object, prefabs_));

    // An instance counts as water or a laser even when the telling component stands in its
    // prefab's file alone.
    auto has = [&](const char* kind) {
      return componentOf(object, kind) || (prefabRoot && componentOf(*prefabRoot, kind));
    };
    if (isPrefab(object, "Water") || has("DynamicWater2D")) checkWater(object, path, chain);
    if (isPrefab(object, "Laser") || has("LaserSize")) checkLaser(path, chain);

    // An instance brings its prefab's children along.
    if (prefabRoot && prefabRoot->contains("children") && (*prefabRoot)["children"].is_array())
      for (const Json& child : (*prefabRoot)["children"]) walk(child, path, chain, depth + 1);
    // These come after the prefab's children and share the same chain, since both hang under this
    // object.
    if (object.contains("children") && object["children"].is_array())
      for (const Json& child : object["children"]) walk(child, path, chain, depth + 1);
  }

  std::vector<std::string> problems;

 private:
  void report(const std::string& path, const std::string& what) {
    problems.push_back("object \"" + path + "\": " + what);
  }

  // A prefab file's root is placed by the level line, which is checked in its own file.
  std::size_t firstPlaced() const { return kind_ == FileKind::Prefab ? 1 : 0; }

  // Goes through the chain from the outermost object to the water, and reports each misplaced link
  // under the water's path.
  void checkWater(const Json& object, const std::string& path, const std::vector<Pose>& chain) {
    for (std::size_t i = firstPlaced(); i < chain.size(); ++i) {
      const Pose& p = chain[i];
      const bool own = i + 1 == chain.size();
      const std::string who = own ? "water" : "an ancestor of the water";
      // Links are compared exactly and singly: a parent at x = 2 and water at x = -2 are both
      // reported, though together they cancel out.
      if (p.x != 0 || p.y != 0)
        report(path, who + " must sit at the origin (is at " + format(p.x) + ", " + format(p.y) + ")");
      if (p.rotation != 0) report(path, who + " must not be rotated (is turned by " + format(p.rotation) + ")");
      if (p.scaleX != 1 || p.scaleY != 1)
        report(path, who + " must have unit scale (has " + format(p.scaleX) + ", " + format(p.scaleY) + ")");
    }
    // Looks at the entry on the object itself. A missing sprite key is accepted, but a present one
    // must be a string, either "." or the object's full path.
    const Json* water = componentOf(object, "DynamicWater2D");
    if (water && water->contains("sprite")) {
      const Json& sprite = (*water)["sprite"];
      const bool own = sprite.is_string() && (sprite.get<std::string>() == "." || sprite.get<std::string>() == path);
      if (!own) report(path, "the water's sprite must be the sprite on its own object");
    }
    // An instance is excused, as its sprite can come from the prefab.
    if (!object.contains("prefab") && !componentOf(object, "SpriteRenderer"))
      report(path, "water needs a SpriteRenderer on its own object");
  }

  // Position and rotation are free here, unlike for water; a scale other than exactly 1, even -1,
  // is reported.
  void checkLaser(const std::string& path, const std::vector<Pose>& chain) {
    for (std::size_t i = firstPlaced(); i < chain.size(); ++i) {
      const Pose& p = chain[i];
      if (p.scaleX == 1 && p.scaleY == 1) continue;
      const std::string who = i + 1 == chain.size() ? "a laser" : "an ancestor of a laser";
      report(path, who + " must have unit scale (has " + format(p.scaleX) + ", " + format(p.scaleY) + ")");
    }
  }

  FileKind kind_;
  const PrefabLookup& prefabs_;
};

// An object as the level loads it: an instance with its prefab's components and children.
struct View {
  // The children are raw JSON: call viewOf on a child before reading its components.
  std::string name, tag;
  std::vector<Json> components;
  std::vector<Json> children;

  const Json* component(const char* kind) const {
    for (const Json& c : components)
      if (c.value("kind", "") == kind) return &c;
    return nullptr;
  }
};

// Builds the prefab's view first, through nested prefabs as well, and lays the object's own values
// over it. An instance without a name or tag therefore has those of its prefab's root. The depth
// limit ends the recursion for a prefab that is an instance of itself.
View viewOf(const Json& object, const PrefabLookup& prefabs, int depth = 0) {
  View view;
  if (object.contains("prefab") && object["prefab"].is_string() && depth < Checker::kMaxDepth)
    if (auto root = prefabs(object["prefab"].get<std::string>())) view = viewOf(*root, prefabs, depth + 1);
  if (object.contains("name") && object["name"].is_string()) view.name = object["name"].get<std::string>();
  if (object.contains("tag") && object["tag"].is_string()) view.tag = object["tag"].get<std::string>();
  if (object.contains("components") && object["components"].is_array())
    for (const Json& c : object["components"]) {
      if (!c.is_object()) continue;
      Json* same = nullptr;
      for (Json& mine : view.components)
        if (mine.value("kind", "") == c.value("kind", "")) same = &mine;
      // Updating key by key keeps the prefab's fields that the instance does not mention.
      if (same)
        same->update(c);
      else
        view.components.push_back(c);
    }
  if (object.contains("children") && object["children"].is_array())
    for (const Json& child : object["children"]) view.children.push_back(child);
  return view;
}

// Works in two steps: collect counts, problems judges. The counts run over the whole scene, so one
// instance serves all its top-level objects.
class MultiplayerChecker {
 public:
  MultiplayerChecker(const PrefabLookup& prefabs, const PrefabLookup& animators)
      : prefabs_(prefabs), animators_(animators) {}

  // Static because it decides whether a checker is needed at all. It searches merged objects, so a
  // manager deep inside a prefab is found, and it stops at the first one.
  static bool holdsTurnManager(const Json& object, const PrefabLookup& prefabs, int depth = 0) {
    if (!object.is_object() || depth > Checker::kMaxDepth) return false;
    View view = viewOf(object, prefabs);
    if (view.component("MultiplayerManager")) return true;
    for (const Json& child : view.children)
      if (holdsTurnManager(child, prefabs, depth + 1)) return true;
    return false;
  }

  // Adds to the running counts, so walking the same object twice would count its creatures and
  // start places double.
  void collect(const Json& object, const std::string& parentPath, int depth = 0) {
    if (!object.is_object() || depth > Checker::kMaxDepth) return;
    View view = viewOf(object, prefabs_);
    const std::string path = parentPath.empty() ? view.name : parentPath + "/" + view.name;
    if (view.component("PlayerController")) checkCreature(view, path);
    if (view.tag == "StartPosition") ++startPlaces_;
    // The tag and the Text must be on the same object; a tagged parent with a Text child does not
    // count.
    if (view.tag == "ShootText" && view.component("Text")) shootText_ = true;
    // Keeps the largest count among objects with the same tag, not their sum: two "PlayerGrid"
    // objects with 3 and 5 texts give 5, which passes.
    for (const char* tag : {"PlayerGrid", "RankGrid", "WinsGrid"})
      if (view.tag == tag)
        grids_[tag] =
            std::max(grids_[tag], count(object, tag == std::string("WinsGrid") ? "HorizontalLayoutGroup" : "Text"));
    for (const Json& child : view.children) collect(child, path, depth + 1);
  }

  // Call it once, after the last collect: it appends to the list that already holds the creature
  // lines, and a second call would repeat the totals.
  std::vector<std::string> problems() {
    if (creatures_ != 4) report("has " + std::to_string(creatures_) + " creatures, needs exactly 4");
    if (startPlaces_ < 4)
      report("has " + std::to_string(startPlaces_) + " objects tagged \"StartPosition\", needs at least 4");
    if (!shootText_) report("has no text tagged \"ShootText\"");
    // Indexing the map makes a missing entry 0, so a level without the grid is reported as holding
    // 0 texts.
    for (const char* tag : {"PlayerGrid", "RankGrid"})
      if (grids_[tag] < 5)
        report("\"" + std::string(tag) + "\" holds " + std::to_string(grids_[tag]) + " texts, needs at least 5");
    if (grids_["WinsGrid"] < 4)
      report("\"WinsGrid\" holds " + std::to_string(grids_["WinsGrid"]) +
             " horizontal layout groups, needs at least 4");
    return problems_;
  }

 private:
  void report(const std::string& what) { problems_.push_back("multiplayer level: " + what); }

  // Counts the objects with this kind in the whole subtree, the given object included, and adds at
  // most one per object.
  int count(const Json& object, const char* kind, int depth = 0) {
    if (!object.is_object() || depth > Checker::kMaxDepth) return 0;
    View view = viewOf(object, prefabs_);
    int n = view.component(kind) ? 1 : 0;
    for (const Json& child : view.children) n += count(child, kind, depth + 1);
    return n;
  }

  // The view must have a PlayerController, because its pointer is used below without a test;
  // collect makes sure of that.
  void checkCreature(const View& creature, const std::string& path) {
    ++creatures_;
    const Json* animator = creature.component("Animator");
    bool blinks = false;
    // The lookup may be an empty function, and calling that would throw. Without it, or without a
    // controller name or a matching file, blinks stays false and the creature is reported.
    if (animator && animator->contains("controller") && (*animator)["controller"].is_string() && animators_)
      if (auto states = animators_((*animator)["controller"].get<std::string>()))
        blinks = states->contains("states") && (*states)["states"].is_object() && (*states)["states"].contains("Blink");
    if (!blinks) report("creature \"" + path + "\" has no animator with a \"Blink\" state");

    const Json* controller = creature.component("PlayerController");
    const std::string arrow = controller->value("directionArrow", "");
    bool marker = false;
    // Just the first child counts. In a merged view the prefab's children come first, so children
    // added by an instance do not push the marker from its place.
    if (!creature.children.empty()) {
      View first = viewOf(creature.children.front(), prefabs_);
      marker = first.component("SpriteRenderer") && first.name != arrow;
    }
    if (!marker)
      report("creature \"" + path + "\" has no turn marker (a first child with a sprite, before the direction arrow)");
  }

  const PrefabLookup& prefabs_;
  const PrefabLookup& animators_;
  int creatures_ = 0;
  int startPlaces_ = 0;
  bool shootText_ = false;
  // Keyed by tag; holds the largest number of texts or layout groups found under an object with
  // that tag.
  std::map<std::string, int> grids_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkLevelFile(const Json& document, FileKind kind, const PrefabLookup& prefabs,
                                        const PrefabLookup& animators, const std::string& sceneName) {
  Checker checker(kind, prefabs);
  // A prefab file is a single root object, so the document itself is walked, and the finish and
  // multiplayer rules are left out.
  if (kind == FileKind::Prefab) {
    checker.walk(document, "", {});
    return checker.problems;
  }
  if (!document.contains("objects") || !document["objects"].is_array()) return checker.problems;
  for (const Json& object : document["objects"]) checker.walk(object, "", {});
  for (std::string& p : checkFinishAreas(document, sceneName)) checker.problems.push_back(std::move(p));

  // True when the name begins with the prefix, since the search may match at position 0 alone.
  bool multiplayer = sceneName.rfind("MultiplayerLevel_", 0) == 0;
  // Once the answer is true, the remaining objects are no longer searched.
  for (const Json& object : document["objects"])
    multiplayer = multiplayer || MultiplayerChecker::holdsTurnManager(object, prefabs);
  if (!multiplayer) return checker.problems;
  MultiplayerChecker rules(prefabs, animators);
  for (const Json& object : document["objects"]) rules.collect(object, "");
  for (std::string& p : rules.problems()) checker.problems.push_back(std::move(p));
  return checker.problems;
}

}  // namespace level_check

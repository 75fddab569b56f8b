/*
 * Checks that the finish area of a level scene fits the basket drawn in it, working on the scene's
 * JSON alone. checkFinishAreas picks scenes by name, walk goes down the object tree, and
 * checkFinish measures each object tagged "Finish" and adds one message for each rule it breaks.
 * An empty list therefore means either that no rule was broken or that the scene was not one to
 * check. Lengths are in the coordinates of the finish object's parent.
 */
#include "finish_rule.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace level_check {

namespace {

using Json = nlohmann::json;

// Shares of the basket picture's height, measured from its bottom: a picture 2 units high standing
// at 0 has its floor at 0.12 and its rim at 0.76.
constexpr double kBasketFloor = 0.06, kBasketRim = 0.38;
// Multiples of the basket's width: a basket 2 wide allows an area from 1.6 to 3.2 wide.
constexpr double kNarrowest = 0.8, kWidest = 1.6;
constexpr double kAboveRim = 1.0;
// How far the area's bottom may lie from the floor, and the basket from the area's middle.
constexpr double kSlack = 0.05;
// Lets a value that sits exactly on a limit pass despite floating-point error.
constexpr double kRounding = 1e-6;

std::string format(double v) {
  std::ostringstream s;
  s << std::round(v * 1000) / 1000;
  return s.str();
}

// x and y of a two- or three-number array, or the fallback.
std::pair<double, double> pair(const Json& object, const char* key, std::pair<double, double> fallback) {
  if (!object.contains(key) || !object[key].is_array() || object[key].size() < 2) return fallback;
  const Json& a = object[key];
  // One entry that is not a number drops both, so a pair never mixes read and fallback values.
  if (!a[0].is_number() || !a[1].is_number()) return fallback;
  return {a[0].get<double>(), a[1].get<double>()};
}

// The pointer leads into the document itself, so it holds only while the document lives unchanged.
const Json* component(const Json& object, const char* kind) {
  if (!object.contains("components") || !object["components"].is_array()) return nullptr;
  for (const Json& c : object["components"])
    if (c.is_object() && c.value("kind", "") == kind) return &c;
  return nullptr;
}

const Json* basketOf(const Json& finish) {
  if (!finish.contains("children") || !finish["children"].is_array()) return nullptr;
  for (const Json& child : finish["children"])
    if (const Json* sprite = child.is_object() ? component(child, "SpriteRenderer") : nullptr)
      if (sprite->value("sprite", "") == "finish") return &child;
  return nullptr;
}

// A missing box or basket ends the check at once, because the measurements need both. The rules
// after that are independent, so one finish can give several messages.
void checkFinish(const Json& finish, const std::string& path, std::vector<std::string>& problems) {
  auto report = [&](const std::string& what) { problems.push_back("object \"" + path + "\": " + what); };
  const Json* box = component(finish, "BoxCollider2D");
  if (!box) return report("the finish area has no box collider");
  const Json* basket = basketOf(finish);
  if (!basket) return report("the finish area has no basket (a child drawing the \"finish\" sprite)");

  const auto [x, y] = pair(finish, "position", {0, 0});
  const auto [sx, sy] = pair(finish, "scale", {1, 1});
  const auto [w, h] = pair(*box, "size", {1, 1});
  const auto [ox, oy] = pair(*box, "offset", {0, 0});
  // A negative scale mirrors the box but must not make its size negative, hence fabs. With y 2,
  // offset 0.5, height 1 and scale 2, the area runs from 2 to 4.
  const double areaX = x + ox * sx, width = std::fabs(w * sx);
  const double bottom = y + oy * sy - std::fabs(h * sy) / 2, top = bottom + std::fabs(h * sy);

  const auto [bx, by] = pair(*basket, "position", {0, 0});
  const auto [bsx, bsy] = pair(*basket, "scale", {1, 1});
  // The component is there, since basketOf returns only a child that has one.
  const auto [pw, ph] = pair(*component(*basket, "SpriteRenderer"), "size", {1, 1});
  const double basketWidth = std::fabs(pw * bsx * sx), basketHeight = std::fabs(ph * bsy * sy);
  const double basketX = x + bx * sx, pictureBottom = y + by * sy - basketHeight / 2;
  const double floor = pictureBottom + kBasketFloor * basketHeight, rim = pictureBottom + kBasketRim * basketHeight;

  if (width < kNarrowest * basketWidth - kRounding || width > kWidest * basketWidth + kRounding)
    report("the finish area is " + format(width) + " wide, the basket " + format(basketWidth) + ": it needs " +
           format(kNarrowest * basketWidth) + " to " + format(kWidest * basketWidth));
  if (std::fabs(bottom - floor) > kSlack)
    report("the finish area's bottom is at " + format(bottom) + ", the basket's floor at " + format(floor));
  // Only too high a top is reported; there is no lower limit here.
  if (top > rim + kAboveRim + kRounding)
    report("the finish area's top is at " + format(top) + ", more than " + format(kAboveRim) +
           " above the basket's rim at " + format(rim));
  if (std::fabs(basketX - areaX) > kSlack)
    report("the basket stands at x " + format(basketX) + ", off the finish area's middle at " + format(areaX));
}

// The depth limit bounds the recursion. Children are walked whatever the parent's tag, and an
// object without a name goes by its prefab in the path.
void walk(const Json& object, const std::string& parentPath, std::vector<std::string>& problems, int depth) {
  if (!object.is_object() || depth > 32) return;
  const std::string name = object.value("name", object.value("prefab", ""));
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  if (object.value("tag", "") == "Finish") checkFinish(object, path, problems);
  if (object.contains("children") && object["children"].is_array())
    for (const Json& child : object["children"]) walk(child, path, problems, depth + 1);
}

}  // namespace

std::vector<std::string> checkFinishAreas(const Json& document, const std::string& sceneName) {
  std::vector<std::string> problems;
  // The whole name must match: "Level_12" and "MultiplayerLevel_3" are checked, "Level_12b" is
  // not.
  static const std::regex level("(Multiplayer)?Level_[0-9]+");
  if (!std::regex_match(sceneName, level) || !document.contains("objects") || !document["objects"].is_array())
    return problems;
  for (const Json& object : document["objects"]) walk(object, "", problems, 0);
  return problems;
}

}  // namespace level_check

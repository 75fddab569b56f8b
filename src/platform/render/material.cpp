/*
 * Keeps a material's plain colour beside two maps of named floats and colours, and carries all
 * three to and from JSON. The name "_Color" is routed to the plain colour wherever properties are
 * set, read or tested, so it has a single value and does not enter the colour map. Loading goes
 * through the same setters, so scene data obeys that rule too.
 */
#include "platform/render/material.h"

namespace eng {

namespace {
constexpr std::string_view kColorProperty = "_Color";
}

// "_Fade" has to exist from the start: getFloat gives 0 for a missing name, and a fade of 0 leaves
// nothing of the picture.
Material::Material() { floats_["_Fade"] = 1; }

void Material::setFloat(std::string_view property, float value) {
  // The maps compare with std::less<>, so the lookup works on the view itself and a std::string is
  // built only for a new name.
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

float Material::getFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::setColor(std::string_view property, Color value) {
  if (property == kColorProperty) {
    color = value;
    return;
  }
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), value);
  else
    it->second = value;
}

Color Material::getColor(std::string_view property) const {
  if (property == kColorProperty) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

bool Material::hasProperty(std::string_view property) const {
  return property == kColorProperty || floats_.find(property) != floats_.end() ||
         colors_.find(property) != colors_.end();
}

Json FieldCodec<Material>::save(const Material& m, const RefWriter& w) {
  Json floats = Json::object(), colors = Json::object();
  for (const auto& [name, value] : m.floats()) floats[name] = value;
  for (const auto& [name, value] : m.colors()) colors[name] = FieldCodec<Color>::save(value, w);
  return {{"color", FieldCodec<Color>::save(m.color, w)}, {"floats", floats}, {"colors", colors}};
}

// Keys that are absent leave m as it was, so a fresh material whose "floats" omits "_Fade" still
// has 1. An unknown key is an error rather than skipped, which brings a misspelt one to light.
Result<void> FieldCodec<Material>::load(Material& m, const Json& j, RefResolver& r) {
  if (!j.is_object()) return Error{"expected a material {\"color\": ..., \"floats\": {...}}, got " + jsonTypeName(j)};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "color") {
      if (Result<void> read = FieldCodec<Color>::load(m.color, it.value(), r); !read) return read;
    } else if (key == "floats") {
      if (!it.value().is_object()) return Error{"\"floats\" must be an object of numbers"};
      for (auto f = it.value().begin(); f != it.value().end(); ++f) {
        if (!f.value().is_number()) return Error{"material float \"" + f.key() + "\" must be a number"};
        Result<float> value = readFloat(f.value());
        if (!value) return value.error();
        m.setFloat(f.key(), *value);
      }
    } else if (key == "colors") {
      if (!it.value().is_object()) return Error{"\"colors\" must be an object of colours"};
      for (auto c = it.value().begin(); c != it.value().end(); ++c) {
        Color value;
        if (Result<void> read = FieldCodec<Color>::load(value, c.value(), r); !read) return read;
        // A "_Color" entry in here lands in m.color, not in the map.
        m.setColor(c.key(), value);
      }
    } else {
      return Error{"unknown material key \"" + key + "\""};
    }
  }
  return {};
}

}  // namespace eng

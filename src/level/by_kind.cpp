/*
 * Reaches components through the name their kind is registered under and reads, writes or calls
 * them through that kind's own tables. A lookup that finds nothing gives null, and callByName,
 * fieldValue and setFieldValue answer null with false or no value, so a search can be passed
 * straight into them. The two small helper classes stand in where loading or saving a field would
 * otherwise need to deal with other objects.
 */
#include "level/by_kind.h"

#include <string>

namespace brindle {

namespace {

// Values set from code never name other objects.
class NoReferences : public eng::RefResolver {
 public:
  void defer(const std::string& path, std::function<std::string(eng::GameObject*)>) override {
    throw eng::FieldError("a reference (" + path + ") cannot be set from code by name");
  }
};

class NoPaths : public eng::RefWriter {
 public:
  // The same null for whatever object is asked about, so a value read here carries no object path.
  eng::Json pathOf(const eng::GameObject*) const override { return nullptr; }
};

}  // namespace

eng::Component* findByKind(std::string_view kind) {
  // Inactive and destroyed components are passed over, so the result can be a later one than the
  // first of its kind.
  for (eng::Component* c : eng::Engine::current().componentsInSceneOrder())
    if (!c->isDestroyed() && c->kindName() == kind && c->gameObject().activeInHierarchy()) return c;
  return nullptr;
}

bool callByName(eng::Component* component, std::string_view operation, const eng::OpArg& arg) {
  if (!component || component->isDestroyed()) return false;
  return eng::Engine::current().callOperation(*component, operation, arg);
}

std::optional<eng::Json> fieldValue(const eng::Component* component, std::string_view field) {
  if (!component) return std::nullopt;
  const eng::FieldInfo* info = component->kind().field(field);
  if (!info) return std::nullopt;
  return info->save(*component, NoPaths{});
}

bool setFieldValue(eng::Component* component, std::string_view field, const eng::Json& value) {
  if (!component) return false;
  const eng::FieldInfo* info = component->kind().field(field);
  if (!info) return false;
  NoReferences resolver;
  // A value of the wrong form and a reference refused by NoReferences both arrive as FieldError
  // and end as a log line and false.
  try {
    info->load(*component, value, resolver);
  } catch (const eng::FieldError& error) {
    eng::log(component->kindName() + "." + std::string(field) + ": " + error.what());
    return false;
  }
  return true;
}

}  // namespace brindle

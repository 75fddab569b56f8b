#include "platform/core/kind_registry.h"

#include "platform/core/engine_assert.h"

namespace eng {

// Floats print with six decimals, so 0.5 gives 0.500000; strings are quoted but not escaped.
std::string describeOpArg(const OpArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
  };
  return std::visit(Visitor{}, arg);
}

const FieldInfo* KindInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* KindInfo::operation(std::string_view n) const {
  auto it = operations.find(n);
  return it == operations.end() ? nullptr : &it->second;
}

KindRegistry& KindRegistry::instance() {
  static KindRegistry registry;
  return registry;
}

void KindRegistry::add(std::type_index type, std::unique_ptr<KindInfo> info) {
  KindInfo* raw = info.get();
  // Two kinds of one name would make a scene file's "kind" mean whichever came last.
  ENG_ASSERT(!byName_.count(raw->name) && "each component kind is registered under a name of its own");
  ENG_ASSERT(!byType_.count(type) && "each component class is registered once");
  byType_[type] = raw;
  byName_[raw->name] = std::move(info);
}

const KindInfo* KindRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const KindInfo& KindRegistry::forType(std::type_index type, const char* fallbackName) {
  auto it = byType_.find(type);
  if (it != byType_.end()) return *it->second;
  auto info = std::make_unique<KindInfo>();
  info->name = fallbackName;
  KindInfo* raw = info.get();
  // Held apart from byName_, so find and all never report a class that was not registered.
  unregistered_.push_back(std::move(info));
  byType_[type] = raw;
  return *raw;
}

std::vector<const KindInfo*> KindRegistry::all() const {
  std::vector<const KindInfo*> out;
  for (const auto& [name, info] : byName_) out.push_back(info.get());
  return out;
}

}  // namespace eng

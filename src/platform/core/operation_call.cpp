/*
 * Turns stored calls into live ones: loading checks a call's shape at once but leaves its target
 * to the resolver, and running finds the receiving component afresh each time. Both use the same
 * search, so a call is matched by one rule at load and at run. Saving leaves out the optional
 * parts that loading fills with defaults.
 */
#include "platform/core/operation_call.h"

#include "platform/core/engine.h"

namespace eng {

namespace {

Component* findReceiver(const GameObject& object, const std::string& kind, const std::string& operation) {
  for (const auto& c : object.components()) {
    if (c->isDestroyed()) continue;
    // Components are tried in the object's order, so with two matches the first gets the call. A
    // named kind is compared by name alone; loading has already checked that the kind has the
    // operation.
    if (kind.empty() ? c->kind().operation(operation) != nullptr : c->kindName() == kind) return c.get();
  }
  return nullptr;
}

}  // namespace

Component* OperationCall::receiver() const {
  GameObject* object = target.get();
  return object ? findReceiver(*object, kind, operation) : nullptr;
}

void runCalls(const std::vector<OperationCall>& calls, const std::string& owner) {
  // A call may destroy the control that owns the list, so it is copied first.
  std::vector<OperationCall> copy(calls);
  // The receiver is looked up on each turn, since an earlier call may have destroyed a later
  // target.
  for (const OperationCall& call : copy) {
    Component* c = call.receiver();
    if (!c) {
      log(owner + ": the target of " + call.operation + " is gone");
      continue;
    }
    Engine::current().callOperation(*c, call.operation, call.argument);
  }
}

Json FieldCodec<OpArg>::save(const OpArg& v, const RefWriter&) {
  struct Visitor {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(int i) const { return i; }
    Json operator()(float f) const { return f; }
    Json operator()(bool b) const { return b; }
    Json operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

Result<void> FieldCodec<OpArg>::load(OpArg& v, const Json& j, RefResolver&) {
  switch (j.type()) {
    case Json::value_t::null:
      v = std::monostate{};
      return {};
    case Json::value_t::boolean:
      v = j.get<bool>();
      return {};
    // The parser types whole numbers without a minus sign as unsigned, so both cases are needed.
    // 15 becomes an int and 15.0 a float; an operation taking an int refuses the float, while one
    // taking a float accepts both.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      Result<int> read = readInt(j);
      if (!read) return read.error();
      v = *read;
      return {};
    }
    case Json::value_t::number_float: {
      Result<float> read = readFloat(j);
      if (!read) return read.error();
      v = *read;
      return {};
    }
    case Json::value_t::string:
      v = j.get<std::string>();
      return {};
    default:
      return Error{"an argument must be an int, a float, a bool or a string, got " + jsonTypeName(j)};
  }
}

Json FieldCodec<OperationCall>::save(const OperationCall& v, const RefWriter& w) {
  Json j = {{"target", w.pathOf(v.target.get())}, {"operation", v.operation}};
  if (!v.kind.empty()) j["kind"] = v.kind;
  if (!std::holds_alternative<std::monostate>(v.argument)) j["argument"] = FieldCodec<OpArg>::save(v.argument, w);
  return j;
}

Result<void> FieldCodec<OperationCall>::load(OperationCall& v, const Json& j, RefResolver& resolver) {
  if (!j.is_object())
    return Error{"a call must be an object with \"target\" and \"operation\", got " + jsonTypeName(j)};
  // Unknown keys fail the load, so a misspelt "argument" isn't silently dropped.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "kind" && it.key() != "operation" && it.key() != "argument")
      return Error{"unknown key \"" + it.key() + "\" in a call"};
  if (!j.contains("target") || !j["target"].is_string()) return Error{"a call needs a \"target\" object path"};
  if (!j.contains("operation") || !j["operation"].is_string()) return Error{"a call needs an \"operation\" name"};
  v.operation = j["operation"].get<std::string>();
  v.kind.clear();
  if (j.contains("kind")) {
    if (!j["kind"].is_string()) return Error{"\"kind\" of a call must be a component kind name"};
    v.kind = j["kind"].get<std::string>();
    // With a kind given, a wrong operation name is caught here, before the target is resolved.
    const KindInfo* info = KindRegistry::instance().find(v.kind);
    if (!info) return Error{"unknown component kind \"" + v.kind + "\" in a call"};
    if (!info->operation(v.operation)) return Error{v.kind + " has no operation \"" + v.operation + "\""};
  }
  // Reset first, as v may still hold an earlier argument.
  v.argument = std::monostate{};
  if (j.contains("argument"))
    if (Result<void> read = FieldCodec<OpArg>::load(v.argument, j["argument"], resolver); !read) return read;
  // The callback keeps a reference to v, so v must stay at the same address until the resolver
  // runs it; a vector holding the call must not reallocate meanwhile.
  resolver.defer(j["target"].get<std::string>(), [&v](GameObject* o) -> Result<void> {
    Component* c = findReceiver(*o, v.kind, v.operation);
    if (!c)
      return Error{"the object \"" + o->name + "\" has no " + (v.kind.empty() ? std::string("component") : v.kind) +
                   " with the operation \"" + v.operation + "\""};
    v.target.reset(o);
    return {};
  });
  return {};
}

void FieldCodec<OperationCall>::copy(OperationCall& d, const OperationCall& s, const CloneMap& m) {
  // A target already destroyed copies as none and isn't looked up in the map.
  d.target.reset(s.target.get() ? m.map(s.target.get()) : nullptr);
  d.kind = s.kind;
  d.operation = s.operation;
  d.argument = s.argument;
}

}  // namespace eng

#pragma once
// A call of a registered operation on a component of some object, with an optional
// argument: what a control's action (a button's click, a switch's change) is made of.
//
// In a scene file a call is written
//   { "target": "Canvas/Options", "kind": "Option", "operation": "SetGameLanguage", "argument": 15 }
// "kind" may be left out: the first component of the object that has the operation is
// called. "argument" is an int (15), a float (0.5), a bool or a string, or is left out.
// A target that is missing, or has no component with that operation, fails the load.
#include <string>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/kind_registry.h"

namespace eng {

struct OperationCall {
  Ref<GameObject> target;
  std::string kind;  // empty: the first component of the target that has the operation
  std::string operation;
  OpArg argument;

  // The component the call reaches now, or none.
  Component* receiver() const;
};

// Runs the calls in order; a call whose target has gone since the load logs a line and is
// skipped, so the others still run. `owner` names the control in those lines.
void runCalls(const std::vector<OperationCall>& calls, const std::string& owner);

template <>
struct FieldCodec<OpArg> {
  static Json save(const OpArg& v, const RefWriter&);
  static Result<void> load(OpArg& v, const Json& j, RefResolver&);
  static void copy(OpArg& d, const OpArg& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<OperationCall> {
  static Json save(const OperationCall& v, const RefWriter& w);
  static Result<void> load(OperationCall& v, const Json& j, RefResolver& resolver);
  static void copy(OperationCall& d, const OperationCall& s, const CloneMap& m);
};

}  // namespace eng

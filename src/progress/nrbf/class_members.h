#pragma once
// Looks up the members of a decoded class instance by name, checking that each has the
// declared type a record needs. The reader has already checked that references point at
// objects of the declared kind.
#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "progress/nrbf/nrbf_object_graph.h"

namespace brindle::nrbf {

// The root instance, when it is of the class named.
eng::Result<const ClassObject*> rootOfClass(const ObjectGraph& graph, std::string_view className);

class ClassMembers {
 public:
  ClassMembers(const ObjectGraph& graph, const ClassObject& object) : graph_(graph), object_(object) {}

  // nullptr for a null array.
  eng::Result<const PrimitiveArray*> int32Array(std::string_view name) const;
  eng::Result<const ReferenceArray*> stringArray(std::string_view name) const;
  eng::Result<std::int32_t> int32(std::string_view name) const;

 private:
  eng::Result<const Value*> member(std::string_view name, BinaryType type, PrimitiveType primitiveType) const;

  const ObjectGraph& graph_;
  const ClassObject& object_;
};

}  // namespace brindle::nrbf

/*
 * Gives typed access to the members of a decoded instance. rootOfClass picks the instance, and the
 * public lookups go through member, which finds the name in the class metadata and compares the
 * declared type with the wanted one before handing out the value. A missing or mistyped member
 * comes back as an error text, while a null array is a success that holds nullptr, so callers have
 * to test for both.
 */
#include "progress/nrbf/class_members.h"

#include <string>

namespace brindle::nrbf {
namespace {

std::string describe(const MemberType& type) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
      return primitiveTypeName(type.primitiveType);
    case BinaryType::PrimitiveArray:
      return "an array of " + primitiveTypeName(type.primitiveType);
    case BinaryType::StringArray:
      return "a string array";
    case BinaryType::SystemClass:
    case BinaryType::Class:
      return "class \"" + type.className + "\"";
    default:
      return binaryTypeName(type.binaryType);
  }
}

}  // namespace

eng::Result<const ClassObject*> rootOfClass(const ObjectGraph& graph, std::string_view className) {
  const ClassObject* root = graph.rootClass();
  if (!root) return eng::Error{"the root object is not a class instance"};
  const std::string& name = graph.metadataOf(*root).name;
  if (name != className) {
    return eng::Error{"the root object is of class \"" + name + "\", not \"" + std::string(className) + "\""};
  }
  return root;
}

eng::Result<const Value*> ClassMembers::member(std::string_view name, BinaryType type,
                                               PrimitiveType primitiveType) const {
  const ClassMetadata& metadata = graph_.metadataOf(object_);
  const auto index = metadata.memberIndex(name);
  if (!index) return eng::Error{"class \"" + metadata.name + "\" has no member \"" + std::string(name) + "\""};
  const MemberType& declared = metadata.memberTypes[*index];
  const MemberType wanted{type, primitiveType, {}};
  // The primitive type counts only for primitives and arrays of them; the Int32 that stringArray
  // passes is a filler and is not compared.
  const bool primitiveMatters = type == BinaryType::Primitive || type == BinaryType::PrimitiveArray;
  if (declared.binaryType != type || (primitiveMatters && declared.primitiveType != primitiveType)) {
    return eng::Error{"member \"" + std::string(name) + "\" of class \"" + metadata.name + "\" is " +
                      describe(declared) + ", not " + describe(wanted)};
  }
  // One index serves names, types and values because all three are in member order. The pointer
  // leads into the graph, so the graph must outlive it.
  return &object_.values[*index];
}

eng::Result<const PrimitiveArray*> ClassMembers::int32Array(std::string_view name) const {
  const auto value = member(name, BinaryType::PrimitiveArray, PrimitiveType::Int32);
  if (!value) return value.error();
  if ((*value)->isNull()) return nullptr;
  return graph_.findAs<PrimitiveArray>((*value)->objectId);
}

eng::Result<const ReferenceArray*> ClassMembers::stringArray(std::string_view name) const {
  const auto value = member(name, BinaryType::StringArray, PrimitiveType::Int32);
  if (!value) return value.error();
  if ((*value)->isNull()) return nullptr;
  return graph_.findAs<ReferenceArray>((*value)->objectId);
}

eng::Result<std::int32_t> ClassMembers::int32(std::string_view name) const {
  const auto value = member(name, BinaryType::Primitive, PrimitiveType::Int32);
  if (!value) return value.error();
  // member has matched the type Int32, which is what asInt32 requires of the stored bits.
  return (*value)->asInt32();
}

}  // namespace brindle::nrbf

#pragma once
// The objects of one stream of the binary object format, as the reader leaves them:
// every string, class instance and array under its object id, values that are null,
// a primitive, or a reference by id. The reader has already checked that every
// reference names an object of the kind its member or array declares.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "progress/nrbf/nrbf_format.h"

namespace brindle::nrbf {

struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                               // SystemClass and Class only
};

struct ClassMetadata {
  std::string name;
  std::optional<std::int32_t> libraryId;  // none for a system class
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;

  std::optional<std::size_t> memberIndex(std::string_view memberName) const;
};

struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  PrimitiveType primitiveType = PrimitiveType::Int32;  // Primitive only
  std::uint64_t primitiveBits = 0;                     // the little-endian bytes, zero-extended
  std::int32_t objectId = 0;                           // Reference only

  static Value null() { return {}; }
  static Value primitive(PrimitiveType type, std::uint64_t bits) { return {Kind::Primitive, type, bits, 0}; }
  static Value reference(std::int32_t id) { return {Kind::Reference, PrimitiveType::Int32, 0, id}; }

  bool isNull() const { return kind == Kind::Null; }
  // The value of an Int32 primitive.
  std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(primitiveBits)); }
};

struct StringObject {
  std::string text;
};

struct ClassObject {
  std::size_t metadata = 0;   // index into ObjectGraph::classes
  std::vector<Value> values;  // one per member, in member order
};

// Kept as the raw little-endian bytes: a damaged length can never make it larger than
// the input it came from.
struct PrimitiveArray {
  PrimitiveType elementType = PrimitiveType::Int32;
  std::int32_t length = 0;
  std::string bytes;

  std::int32_t int32At(std::size_t index) const;  // Int32 arrays only
};

// An array whose entries are strings, class instances or null. Only the non-null
// entries are kept, because a run of nulls takes five bytes however long it is.
struct ReferenceArray {
  BinaryType elementType = BinaryType::String;  // String, Class or SystemClass
  std::int32_t length = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> entries;  // (index, object id), index ascending
};

using Object = std::variant<StringObject, ClassObject, PrimitiveArray, ReferenceArray>;

struct ObjectGraph {
  std::int32_t rootId = 0;
  std::map<std::int32_t, std::string> libraries;
  std::deque<ClassMetadata> classes;  // a deque, so the reader may hold a reference while adding
  std::map<std::int32_t, Object> objects;

  const Object* find(std::int32_t id) const;
  template <class T>
  const T* findAs(std::int32_t id) const {
    const Object* object = find(id);
    return object ? std::get_if<T>(object) : nullptr;
  }
  const ClassObject* rootClass() const { return findAs<ClassObject>(rootId); }
  const ClassMetadata& metadataOf(const ClassObject& object) const { return classes[object.metadata]; }
};

}  // namespace brindle::nrbf

/*
 * Decodes a stream in one forward pass into an ObjectGraph. After the header, GraphReader::read
 * takes record after record; class records may hold further records as member values, which are
 * read recursively, and every finished object is entered under its id. References may point
 * forward, so they are only noted in pending_ and checked against the declared types once the end
 * record is reached. A problem at any depth throws ReadFailure with a byte offset, and
 * readObjectGraph turns that into an error, so a caller gets a whole graph or none.
 */
#include "progress/nrbf/nrbf_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "progress/nrbf/byte_cursor.h"
#include "progress/nrbf/utf8.h"

// What is accepted and what is refused is listed in nrbf_reader.h.

namespace brindle::nrbf {
namespace {

// classRecord and memberValue call each other for nested instances, so this bounds the call stack
// whatever the input holds. An outermost class record has depth 0, and depth 32 is the last one
// accepted.
constexpr int kMaxClassNesting = 32;

// Thrown inside the reader only; readObjectGraph turns it into an error text.
struct ReadFailure {
  std::size_t offset;
  std::string message;
};

// What a reference must point at, from the type its member or array declares.
struct Expectation {
  enum class Kind : std::uint8_t { AnyObject, String, ClassOrArray, StringArray, PrimitiveArray, ObjectArray };
  Kind kind = Kind::AnyObject;
  PrimitiveType elementType = PrimitiveType::Int32;  // PrimitiveArray only
};

// A reference met before its target may have been read. The offset is that of the referring
// record, so that a failure found at the end of the data still names the place that caused it.
struct PendingReference {
  std::int32_t id;
  Expectation expected;
  std::size_t offset;
};

// Primitive members do not get here, because memberValue reads them without a record. The class
// name of a member is not part of the expectation: a reference to an instance of another class
// passes.
Expectation expectationFor(const MemberType& type) {
  switch (type.binaryType) {
    case BinaryType::String:
      return {Expectation::Kind::String};
    case BinaryType::SystemClass:
    case BinaryType::Class:
      return {Expectation::Kind::ClassOrArray};
    case BinaryType::ObjectArray:
      return {Expectation::Kind::ObjectArray};
    case BinaryType::StringArray:
      return {Expectation::Kind::StringArray};
    case BinaryType::PrimitiveArray:
      return {Expectation::Kind::PrimitiveArray, type.primitiveType};
    default:
      return {Expectation::Kind::AnyObject};
  }
}

bool matches(const Object& object, const Expectation& expected) {
  switch (expected.kind) {
    case Expectation::Kind::AnyObject:
      return true;
    case Expectation::Kind::String:
      return std::holds_alternative<StringObject>(object);
    case Expectation::Kind::ClassOrArray:
      // Primitive arrays and reference arrays pass here as well as instances; only strings are
      // ruled out.
      return !std::holds_alternative<StringObject>(object);
    case Expectation::Kind::StringArray: {
      const auto* array = std::get_if<ReferenceArray>(&object);
      return array && array->elementType == BinaryType::String;
    }
    case Expectation::Kind::PrimitiveArray: {
      const auto* array = std::get_if<PrimitiveArray>(&object);
      return array && array->elementType == expected.elementType;
    }
    case Expectation::Kind::ObjectArray:
      // A member declared as an object array can therefore only be null: a null value makes no
      // pending reference, and any reference to an object fails here.
      return false;  // no object-array record is accepted
  }
  return false;
}

std::string describe(const Expectation& expected) {
  switch (expected.kind) {
    case Expectation::Kind::AnyObject:
      return "an object";
    case Expectation::Kind::String:
      return "a string";
    case Expectation::Kind::ClassOrArray:
      return "a class instance or an array";
    case Expectation::Kind::StringArray:
      return "a string array";
    case Expectation::Kind::PrimitiveArray:
      return "an array of " + primitiveTypeName(expected.elementType);
    case Expectation::Kind::ObjectArray:
      return "an object array";
  }
  return "an object";
}

std::string describe(const Object& object, const ObjectGraph& graph) {
  if (std::holds_alternative<StringObject>(object)) return "a string";
  if (const auto* instance = std::get_if<ClassObject>(&object)) {
    return "an instance of class \"" + graph.metadataOf(*instance).name + "\"";
  }
  if (const auto* array = std::get_if<PrimitiveArray>(&object)) {
    return "an array of " + primitiveTypeName(array->elementType);
  }
  // The three other alternatives of the variant are ruled out above, so this get cannot throw.
  const auto& array = std::get<ReferenceArray>(object);
  return array.elementType == BinaryType::String ? "a string array" : "an array of class instances";
}

class GraphReader {
 public:
  explicit GraphReader(std::string_view bytes) : in_(bytes) {}

  // The end record is the only way out of the loop other than a failure; data that stops without
  // one fails in nextRecord. The graph is moved out, so a reader serves for one call.
  ObjectGraph read() {
    streamHeader();
    for (;;) {
      const RecordStart record = nextRecord();
      switch (static_cast<RecordType>(record.type)) {
        case RecordType::MessageEnd:
          resolveReferences();
          return std::move(graph_);
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
          classRecord(record, 0);
          break;
        case RecordType::BinaryObjectString:
          objectString(record.offset);
          break;
        case RecordType::ArraySinglePrimitive:
          arraySinglePrimitive(record.offset);
          break;
        case RecordType::ArraySingleString:
          arraySingleString(record.offset);
          break;
        case RecordType::BinaryArray:
          binaryArray(record.offset);
          break;
        default:
          refuse(record, "between objects");
      }
    }
  }

 private:
  struct RecordStart {
    std::uint8_t type;
    std::size_t offset;
  };

  // The noreturn mark lets functions such as memberValue end in a failure without a return
  // statement after it.
  [[noreturn]] void fail(std::size_t offset, std::string message) { throw ReadFailure{offset, std::move(message)}; }

  [[noreturn]] void refuse(const RecordStart& record, const std::string& where) {
    const std::string name = recordTypeName(record.type);
    switch (static_cast<RecordType>(record.type)) {
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers:
      case RecordType::MemberPrimitiveTyped:
      case RecordType::ArraySingleObject:
      case RecordType::MethodCall:
      case RecordType::MethodReturn:
        fail(record.offset, name + " records are not read");
      default:
        break;
    }
    // An unknown type number gets a text that starts with "unknown", which is already a full
    // message; known types are told where they may not stand.
    if (name.rfind("unknown", 0) == 0) fail(record.offset, name);
    fail(record.offset, "a " + name + " record cannot stand " + where);
  }

  // ByteCursor does not check its own reads, so each fixed-size read goes through here first.
  // Taking without it could run past the end of the input.
  void need(std::size_t count, const char* what) {
    if (!in_.has(count)) fail(in_.offset(), std::string("the data ends inside ") + what);
  }
  std::uint8_t byte(const char* what) {
    need(1, what);
    return static_cast<std::uint8_t>(in_.takeLittleEndian(1));
  }
  std::int32_t int32(const char* what) {
    need(4, what);
    // The bytes are narrowed to 32 unsigned bits and then reinterpreted, so FF FF FF FF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(in_.takeLittleEndian(4)));
  }
  std::int32_t count(const char* what) {
    const std::size_t at = in_.offset();
    const std::int32_t value = int32(what);
    // Rejecting negative counts here lets callers cast the result to an unsigned size without it
    // turning into a huge number.
    if (value < 0) fail(at, std::string(what) + " is negative (" + std::to_string(value) + ")");
    return value;
  }

  // A view into the input, which outlives the reader.
  std::string_view lengthPrefixedView(const char* what) {
    const std::size_t at = in_.offset();
    std::uint32_t length = 0;
    // Each byte carries seven bits, lowest group first, and its high bit says that another byte
    // follows: AC 02 gives 44 + (2 << 7) = 300. The fifth byte is shifted by 28, so only its low
    // three bits fit a 31-bit length, and a continuation bit on it is refused, which also ends the
    // loop.
    for (int i = 0;; ++i) {
      const std::uint8_t part = byte(what);
      if (i == 4) {
        if (part & 0x80) fail(at, std::string("the length prefix of ") + what + " is longer than 5 bytes");
        if (part > 0x07) fail(at, std::string("the length prefix of ") + what + " is over 2147483647");
      }
      length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
      if (!(part & 0x80)) break;
    }
    // The declared length is compared with the bytes left before anything is taken or copied, so a
    // damaged prefix cannot cause a large allocation.
    if (!in_.has(length)) {
      fail(at, std::string(what) + " of " + std::to_string(length) + " bytes is longer than the " +
                   std::to_string(in_.remaining()) + " bytes left");
    }
    const std::string_view text = in_.take(length);
    if (!isValidUtf8(text)) fail(at, std::string(what) + " is not valid UTF-8");
    return text;
  }
  std::string lengthPrefixedString(const char* what) { return std::string(lengthPrefixedView(what)); }

  PrimitiveType fixedSizePrimitive(const char* what) {
    const std::size_t at = in_.offset();
    const auto type = static_cast<PrimitiveType>(byte(what));
    // Types returned from here have a fixed size, which is why later code dereferences fixedSizeOf
    // without testing it.
    if (!fixedSizeOf(type)) fail(at, std::string(what) + " is " + primitiveTypeName(type) + ", which is not read");
    return type;
  }

  // Library records may precede any record; they are taken here wherever they stand.
  RecordStart nextRecord() {
    for (;;) {
      const std::size_t at = in_.offset();
      const std::uint8_t type = byte("a record type");
      if (type != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) return {type, at};
      const std::int32_t id = int32("a library id");
      std::string name = lengthPrefixedString("a library name");
      // try_emplace leaves an existing entry alone and reports it, so a repeated library id is an
      // error and not a silent replacement.
      if (!graph_.libraries.try_emplace(id, std::move(name)).second) {
        fail(at, "two libraries have id " + std::to_string(id));
      }
    }
  }

  void streamHeader() {
    if (in_.remaining() == 0) fail(0, "the data is empty");
    const std::uint8_t type = byte("the stream header");
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      fail(0, "the data does not start with a stream header (first byte " + std::to_string(type) + ")");
    }
    // The root id is only stored here, as no object has been read yet; resolveReferences checks at
    // the end that it exists.
    graph_.rootId = int32("the stream header");
    int32("the stream header");  // header id: only remoting messages use it
    const std::int32_t major = int32("the stream header");
    const std::int32_t minor = int32("the stream header");
    if (major != 1 || minor != 0) {
      fail(0, "stream header version " + std::to_string(major) + "." + std::to_string(minor) +
                  "; only version 1.0 is read");
    }
  }

  // An early test that reports a repeated id before its body is parsed. define tests again,
  // because an object nested in that body can take the same id meanwhile: if class 5 holds a
  // string with id 5, the string is entered first and the class then fails.
  void checkNewId(std::int32_t id, std::size_t at) {
    if (graph_.objects.count(id)) fail(at, "two objects have id " + std::to_string(id));
  }
  void define(std::int32_t id, Object object, std::size_t at) {
    if (!graph_.objects.try_emplace(id, std::move(object)).second) {
      fail(at, "two objects have id " + std::to_string(id));
    }
  }
  void expectReference(std::int32_t id, Expectation expected, std::size_t at) {
    pending_.push_back({id, expected, at});
  }

  std::int32_t objectString(std::size_t at) {
    const std::int32_t id = int32("a string record");
    checkNewId(id, at);
    define(id, StringObject{lengthPrefixedString("a string")}, at);
    return id;
  }

  // The parts come in columns, not member by member: all names, then all type bytes, then the
  // extra details of those types that have any, and last the library id unless it is a system
  // class. The order of the loops below follows that layout and cannot be changed.
  std::size_t classMetadata(bool systemClass) {
    ClassMetadata metadata;
    metadata.name = lengthPrefixedString("a class name");
    const std::size_t countAt = in_.offset();
    const std::int32_t memberCount = count("a member count");
    // Each member takes at least a name length and a type byte.
    if (static_cast<std::size_t>(memberCount) > in_.remaining() / 2) {
      fail(countAt, "member count " + std::to_string(memberCount) + " is more than the bytes left can hold");
    }
    metadata.memberNames.reserve(static_cast<std::size_t>(memberCount));
    // The set holds views into the input, so finding repeats copies no names. Repeats are refused
    // because members are later looked up by name.
    std::unordered_set<std::string_view> seen;
    for (std::int32_t i = 0; i < memberCount; ++i) {
      const std::size_t at = in_.offset();
      const std::string_view name = lengthPrefixedView("a member name");
      if (!seen.insert(name).second) {
        fail(at, "class \"" + metadata.name + "\" has two members named \"" + std::string(name) + "\"");
      }
      metadata.memberNames.emplace_back(name);
    }
    metadata.memberTypes.resize(static_cast<std::size_t>(memberCount));
    for (MemberType& type : metadata.memberTypes) {
      const std::size_t at = in_.offset();
      const std::uint8_t number = byte("the member types");
      // Checked before the cast, so that code after this point meets only the declared enumerators
      // of BinaryType.
      if (number > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        fail(at, "unknown member type " + std::to_string(number));
      }
      type.binaryType = static_cast<BinaryType>(number);
    }
    for (MemberType& type : metadata.memberTypes) {
      switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          type.primitiveType = fixedSizePrimitive("a member's primitive type");
          break;
        case BinaryType::SystemClass:
          type.className = lengthPrefixedString("a member's class name");
          break;
        case BinaryType::Class:
          type.className = lengthPrefixedString("a member's class name");
          int32("a member's library id");  // only names the type; members are checked by reference
          break;
        default:
          break;
      }
    }
    if (!systemClass) {
      const std::size_t at = in_.offset();
      const std::int32_t libraryId = int32("a class record's library id");
      // nextRecord has already taken library records that stand before this class, so a library
      // defined later in the stream does not count.
      if (!graph_.libraries.count(libraryId)) {
        fail(at, "class \"" + metadata.name + "\" belongs to library " + std::to_string(libraryId) +
                     ", which has not been defined");
      }
      metadata.libraryId = libraryId;
    }
    graph_.classes.push_back(std::move(metadata));
    return graph_.classes.size() - 1;
  }

  // Reads one instance together with everything nested in it. A ClassWithId record carries no
  // member list and borrows that of an earlier instance; the other two kinds bring their own.
  std::int32_t classRecord(const RecordStart& record, int depth) {
    if (depth > kMaxClassNesting) {
      fail(record.offset, "class records are nested more than " + std::to_string(kMaxClassNesting) + " deep");
    }
    const std::int32_t id = int32("a class record");
    checkNewId(id, record.offset);
    std::size_t metadataIndex = 0;
    if (record.type == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
      const std::size_t at = in_.offset();
      const std::int32_t metadataId = int32("a ClassWithId record");
      const auto it = metadataByObject_.find(metadataId);
      if (it == metadataByObject_.end()) {
        fail(at, "ClassWithId " + std::to_string(id) + " takes its members from object " + std::to_string(metadataId) +
                     ", which is no class read before it");
      }
      metadataIndex = it->second;
    } else {
      metadataIndex =
          classMetadata(record.type == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
    }
    // Registered before the members are read, so a nested instance can borrow the layout of the
    // one around it. In a linked list, node 2 may stand inside node 1 as a ClassWithId record that
    // names object 1.
    metadataByObject_.emplace(id, metadataIndex);

    // Nested classes may be appended to graph_.classes while this reference is in use; a deque
    // keeps it valid when adding at the end, where a vector could move its elements.
    const ClassMetadata& metadata = graph_.classes[metadataIndex];
    std::vector<Value> values;
    // Every value takes at least one byte of input, so the bytes left cap the reservation. Without
    // the cap, small ClassWithId records that borrow a long member list could each reserve far
    // more than the data can fill.
    values.reserve(std::min(metadata.memberTypes.size(), in_.remaining()));
    for (const MemberType& type : metadata.memberTypes) values.push_back(memberValue(type, depth));
    // The instance is entered after its members, so nested objects are in the graph before the one
    // that holds them.
    define(id, ClassObject{metadataIndex, std::move(values)}, record.offset);
    return id;
  }

  Value memberValue(const MemberType& type, int depth) {
    if (type.binaryType == BinaryType::Primitive) {
      const std::size_t size = *fixedSizeOf(type.primitiveType);  // checked with the metadata
      need(size, "a member value");
      // Primitive values stand bare, with no record type before them. The bits are zero-extended:
      // an Int32 of -1 is kept as 0x00000000FFFFFFFF, and asInt32 narrows it back to -1.
      return Value::primitive(type.primitiveType, in_.takeLittleEndian(size));
    }
    const RecordStart record = nextRecord();
    const bool holdsStrings = type.binaryType == BinaryType::String || type.binaryType == BinaryType::Object;
    const bool holdsClasses = type.binaryType == BinaryType::Object || type.binaryType == BinaryType::Class ||
                              type.binaryType == BinaryType::SystemClass;
    switch (static_cast<RecordType>(record.type)) {
      case RecordType::ObjectNull:
        return Value::null();
      case RecordType::MemberReference: {
        const std::int32_t id = int32("a member reference");
        // The target is not looked up here, as arrays usually follow the instance that refers to
        // them.
        expectReference(id, expectationFor(type), record.offset);
        return Value::reference(id);
      }
      case RecordType::BinaryObjectString:
        // An inline object is entered in the graph like any other and the member keeps just its
        // id, so users of the graph see no difference between inline and referenced objects.
        // Arrays have no case here: a member reaches them by reference only.
        if (holdsStrings) return Value::reference(objectString(record.offset));
        break;
      case RecordType::ClassWithId:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        if (holdsClasses) return Value::reference(classRecord(record, depth + 1));
        break;
      default:
        break;
    }
    refuse(record, "as the value of a member of type " + binaryTypeName(type.binaryType));
  }

  void primitiveArrayBody(std::int32_t id, std::int32_t length, std::size_t at) {
    const PrimitiveType elementType = fixedSizePrimitive("an array's element type");
    // The product is formed in 64 bits, because 2147483647 elements of 8 bytes make 17179869176,
    // which 32 bits cannot hold. It is compared with the input before the bytes are copied.
    const std::uint64_t size = static_cast<std::uint64_t>(length) * *fixedSizeOf(elementType);
    if (size > in_.remaining()) {
      fail(at, "array " + std::to_string(id) + " of " + std::to_string(length) + " " + primitiveTypeName(elementType) +
                   " needs " + std::to_string(size) + " bytes, " + std::to_string(in_.remaining()) + " are left");
    }
    define(id, PrimitiveArray{elementType, length, std::string(in_.take(static_cast<std::size_t>(size)))}, at);
  }

  // Reads entries until their number reaches length, keeping only those that are not null. With
  // length 4, a string, a run of two nulls and another string leave entries at indexes 0 and 3.
  // Nothing is reserved from length, since a short null run can stand for a very large one.
  void referenceArrayBody(std::int32_t id, std::int32_t length, BinaryType elementType, std::size_t at) {
    ReferenceArray array{elementType, length, {}};
    const Expectation entryExpectation{elementType == BinaryType::String ? Expectation::Kind::String
                                                                         : Expectation::Kind::ClassOrArray};
    std::int64_t index = 0;
    const auto skipNulls = [&](std::int64_t nulls, std::size_t runAt) {
      // Compared with the room left before index moves, so index cannot pass length: with length 4
      // and index 3, a run of 2 is refused because 2 > 1. A run of 0 is accepted and moves
      // nothing.
      if (nulls > length - index) {
        fail(runAt, "a run of " + std::to_string(nulls) + " nulls passes the end of array " + std::to_string(id) +
                        " (" + std::to_string(length - index) + " entries left)");
      }
      index += nulls;
    };
    while (index < length) {
      const RecordStart record = nextRecord();
      switch (static_cast<RecordType>(record.type)) {
        case RecordType::ObjectNull:
          skipNulls(1, record.offset);
          continue;
        case RecordType::ObjectNullMultiple256:
          skipNulls(byte("a null run"), record.offset);
          continue;
        case RecordType::ObjectNullMultiple:
          skipNulls(count("a null run"), record.offset);
          continue;
        case RecordType::MemberReference: {
          const std::int32_t target = int32("a member reference");
          expectReference(target, entryExpectation, record.offset);
          array.entries.emplace_back(static_cast<std::int32_t>(index++), target);
          continue;
        }
        case RecordType::BinaryObjectString:
          // This break leaves only the switch and so reaches refuse below, while accepted records
          // use continue to go on with the next entry.
          if (elementType != BinaryType::String) break;
          array.entries.emplace_back(static_cast<std::int32_t>(index++), objectString(record.offset));
          continue;
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
          if (elementType == BinaryType::String) break;
          // Arrays are read only between objects, not inside instances, so a constant depth of 1
          // loses no outer nesting.
          array.entries.emplace_back(static_cast<std::int32_t>(index++), classRecord(record, 1));
          continue;
        default:
          break;
      }
      refuse(record,
             "as an entry of " +
                 std::string(elementType == BinaryType::String ? "a string array" : "an array of class instances"));
    }
    define(id, std::move(array), at);
  }

  void arraySinglePrimitive(std::size_t at) {
    const std::int32_t id = int32("an array record");
    checkNewId(id, at);
    primitiveArrayBody(id, count("an array length"), at);
  }

  void arraySingleString(std::size_t at) {
    const std::int32_t id = int32("an array record");
    checkNewId(id, at);
    referenceArrayBody(id, count("an array length"), BinaryType::String, at);
  }

  // Handles the general array record, which spells out shape, rank and element type. Once these
  // are read, the rest has the same form as in the two special array records, so both kinds share
  // the body functions.
  void binaryArray(std::size_t at) {
    static const char* const kShapes[] = {"Single",       "Jagged",       "Rectangular",
                                          "SingleOffset", "JaggedOffset", "RectangularOffset"};
    const std::int32_t id = int32("an array record");
    checkNewId(id, at);
    const std::uint8_t shape = byte("an array record");
    if (shape != 0) {
      const std::string shapeName = shape < 6 ? kShapes[shape] : "unknown (" + std::to_string(shape) + ")";
      fail(at,
           "BinaryArray " + std::to_string(id) + " has shape " + shapeName + "; only single-dimension arrays are read");
    }
    const std::int32_t rank = int32("an array record");
    if (rank != 1) fail(at, "single-dimension BinaryArray " + std::to_string(id) + " has rank " + std::to_string(rank));
    const std::int32_t length = count("an array length");
    const std::size_t typeAt = in_.offset();
    const std::uint8_t elementType = byte("an array's element type");
    // A number outside the enumeration matches no case and ends in the default branch with the
    // unsupported element types.
    switch (static_cast<BinaryType>(elementType)) {
      case BinaryType::Primitive:
        primitiveArrayBody(id, length, at);
        return;
      case BinaryType::String:
        referenceArrayBody(id, length, BinaryType::String, at);
        return;
      case BinaryType::SystemClass:
        // The name has to be consumed to reach the entries, and is still checked for length and
        // UTF-8, but it is not kept.
        lengthPrefixedView("an array's class name");
        referenceArrayBody(id, length, BinaryType::SystemClass, at);
        return;
      case BinaryType::Class:
        lengthPrefixedView("an array's class name");
        int32("an array's library id");
        referenceArrayBody(id, length, BinaryType::Class, at);
        return;
      default:
        fail(typeAt, "BinaryArray " + std::to_string(id) + " of " +
                         binaryTypeName(static_cast<BinaryType>(elementType)) + " entries is not read");
    }
  }

  // Runs when the last object is in place, so forward, backward and circular references are
  // treated alike. ClassMembers and the decoders rely on these checks when they follow an id.
  void resolveReferences() {
    for (const PendingReference& reference : pending_) {
      const Object* target = graph_.find(reference.id);
      if (!target) {
        fail(reference.offset, "reference to object " + std::to_string(reference.id) + ", which is not in the data");
      }
      if (!matches(*target, reference.expected)) {
        fail(reference.offset, "reference to object " + std::to_string(reference.id) + ", which is " +
                                   describe(*target, graph_) + " where " + describe(reference.expected) +
                                   " is declared");
      }
    }
    if (!graph_.find(graph_.rootId)) {
      // Offset 1 is where the root id stands, just after the header's type byte. The root may be
      // any kind of object here; rootOfClass asks for an instance.
      fail(1, "the root object " + std::to_string(graph_.rootId) + " is not in the data");
    }
  }

  ByteCursor in_;
  ObjectGraph graph_;
  std::vector<PendingReference> pending_;
  // From object id to index in graph_.classes; several ids share an index when instances borrow a
  // layout.
  std::map<std::int32_t, std::size_t> metadataByObject_;
};

}  // namespace

// ReadFailure is not derived from std::exception and needs a handler of its own. bad_alloc is
// derived from it, so its handler must stand before the general one to be reached.
eng::Result<ObjectGraph> readObjectGraph(std::string_view bytes) {
  try {
    return GraphReader(bytes).read();
  } catch (const ReadFailure& failure) {
    return eng::Error{"offset " + std::to_string(failure.offset) + ": " + failure.message};
  } catch (const std::bad_alloc&) {
    return eng::Error{"out of memory while reading"};
  } catch (const std::exception& error) {
    return eng::Error{std::string("unexpected failure while reading: ") + error.what()};
  }
}

}  // namespace brindle::nrbf

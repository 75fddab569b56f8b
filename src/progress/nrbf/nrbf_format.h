#pragma once
// Numbers of the binary object format's record types and type enumerations, shared by
// the reader and the writer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace brindle::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a class declares one member's type.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// Byte size of a primitive of fixed size; none for Char (1 to 4 UTF-8 bytes), Decimal
// (written as text), Null, String and numbers that name no primitive.
std::optional<std::size_t> fixedSizeOf(PrimitiveType type);

// Names for error texts and for the save tool; unknown numbers are shown as numbers.
std::string recordTypeName(std::uint8_t recordType);
std::string binaryTypeName(BinaryType type);
std::string primitiveTypeName(PrimitiveType type);

}  // namespace brindle::nrbf

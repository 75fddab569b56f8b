/*
 * Appends the records of the binary format to one growing buffer, bytes_. The record methods put
 * down a type byte and then their fields through the small byte, integer and string helpers. The
 * caller keeps the order: the header first, a library before the class that names it, member
 * values right after their class record, and the end record last.
 */
#include "progress/nrbf/record_writer.h"

#include <cstddef>

namespace brindle::nrbf {

void RecordWriter::byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

void RecordWriter::recordType(RecordType type) { byte(static_cast<std::uint8_t>(type)); }

// Shifting the unsigned form writes the lowest byte first on any machine: 300 becomes 2C 01 00 00.
void RecordWriter::int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
}

// The length counts bytes, not characters, and goes out 7 bits at a time. For 300 the first byte
// is 0x2C with the 0x80 flag, AC, and the rest, 300 >> 7 = 2, follows as 02.
void RecordWriter::lengthPrefixedString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    byte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  byte(static_cast<std::uint8_t>(length));
  bytes_.append(text);
}

void RecordWriter::streamHeader(std::int32_t rootId) {
  recordType(RecordType::SerializedStreamHeader);
  int32(rootId);
  int32(-1);  // header id: no remoting headers
  int32(1);   // major version
  int32(0);   // minor version
}

void RecordWriter::library(std::int32_t libraryId, std::string_view name) {
  recordType(RecordType::BinaryLibrary);
  int32(libraryId);
  lengthPrefixedString(name);
}

void RecordWriter::classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                            std::span<const WrittenMember> members, std::int32_t libraryId) {
  recordType(RecordType::ClassWithMembersAndTypes);
  int32(objectId);
  lengthPrefixedString(className);
  int32(static_cast<std::int32_t>(members.size()));
  // Names, type bytes and primitive types form three separate runs in the record, so these loops
  // cannot be merged.
  for (const WrittenMember& member : members) lengthPrefixedString(member.name);
  for (const WrittenMember& member : members) byte(static_cast<std::uint8_t>(member.type));
  for (const WrittenMember& member : members) {
    if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
      byte(static_cast<std::uint8_t>(member.primitiveType));
    }
  }
  int32(libraryId);
}

void RecordWriter::memberReference(std::int32_t objectId) {
  recordType(RecordType::MemberReference);
  int32(objectId);
}

void RecordWriter::objectNull() { recordType(RecordType::ObjectNull); }

// Picks the shortest form: 1 null takes one byte, 200 take two and 300 take five.
void RecordWriter::nullRun(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    objectNull();
  } else if (count <= 255) {
    recordType(RecordType::ObjectNullMultiple256);
    byte(static_cast<std::uint8_t>(count));
  } else {
    recordType(RecordType::ObjectNullMultiple);
    int32(count);
  }
}

void RecordWriter::objectString(std::int32_t objectId, std::string_view text) {
  recordType(RecordType::BinaryObjectString);
  int32(objectId);
  lengthPrefixedString(text);
}

void RecordWriter::int32Array(std::int32_t objectId, std::span<const std::int32_t> values) {
  recordType(RecordType::ArraySinglePrimitive);
  int32(objectId);
  int32(static_cast<std::int32_t>(values.size()));
  byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  for (const std::int32_t value : values) int32(value);
}

// Writes only the head. The caller must follow it with records that cover exactly length entries,
// a null run counting for as many as it skips.
void RecordWriter::stringArrayStart(std::int32_t objectId, std::int32_t length) {
  recordType(RecordType::ArraySingleString);
  int32(objectId);
  int32(length);
}

void RecordWriter::messageEnd() { recordType(RecordType::MessageEnd); }

}  // namespace brindle::nrbf

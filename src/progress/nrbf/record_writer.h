#pragma once
// Appends the records of the binary object format to a byte string, laid out exactly as
// the format's standard writer lays them out. Ids and record order are the caller's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "progress/nrbf/nrbf_format.h"

namespace brindle::nrbf {

// A member of a class record: Primitive and PrimitiveArray members carry a primitive
// type; String, Object, StringArray and ObjectArray members carry nothing more.
// (Members of class type need a class name and are not written.)
struct WrittenMember {
  std::string_view name;
  BinaryType type;
  PrimitiveType primitiveType = PrimitiveType::Int32;
};

class RecordWriter {
 public:
  void streamHeader(std::int32_t rootId);
  void library(std::int32_t libraryId, std::string_view name);
  void classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                std::span<const WrittenMember> members, std::int32_t libraryId);
  void memberReference(std::int32_t objectId);
  void objectNull();
  // A run of null array entries, as the standard writer shortens it: one null as
  // ObjectNull, up to 255 as ObjectNullMultiple256, more as ObjectNullMultiple.
  void nullRun(std::int32_t count);
  // Text must be valid UTF-8.
  void objectString(std::int32_t objectId, std::string_view text);
  void int32(std::int32_t value);
  void int32Array(std::int32_t objectId, std::span<const std::int32_t> values);
  // The entries follow as objectString and nullRun records.
  void stringArrayStart(std::int32_t objectId, std::int32_t length);
  void messageEnd();

  std::string take() { return std::move(bytes_); }

 private:
  void recordType(RecordType type);
  void byte(std::uint8_t value);
  void lengthPrefixedString(std::string_view text);

  std::string bytes_;
};

}  // namespace brindle::nrbf

/*
 * Lookups in a decoded graph: members by name, numbers by position and objects by id.
 */
#include "progress/nrbf/nrbf_object_graph.h"

namespace brindle::nrbf {

std::optional<std::size_t> ClassMetadata::memberIndex(std::string_view memberName) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == memberName) return i;
  }
  return std::nullopt;
}

std::int32_t PrimitiveArray::int32At(std::size_t index) const {
  // The index is not checked and must be below length. Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
  const std::size_t at = index * 4;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(bits);
}

const Object* ObjectGraph::find(std::int32_t id) const {
  const auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

}  // namespace brindle::nrbf

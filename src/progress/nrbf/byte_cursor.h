#pragma once
// A read position in a byte buffer that never reads past its end: every read first
// asks whether enough bytes are left.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brindle::nrbf {

class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool has(std::size_t count) const { return count <= remaining(); }

  // Callers check has() first.
  std::string_view take(std::size_t count) {
    const std::string_view taken = bytes_.substr(offset_, count);
    offset_ += count;
    return taken;
  }
  std::uint64_t takeLittleEndian(std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[offset_ + i])) << (8 * i);
    }
    offset_ += count;
    return value;
  }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
};

}  // namespace brindle::nrbf

/*
 * Checks and repairs UTF-8 by walking the text one sequence at a time. Both public functions
 * advance by the result of validSequenceLength; its 0 ends the check with false, while the repair
 * puts a replacement character there and goes on.
 */
#include "progress/nrbf/utf8.h"

#include <cstddef>
#include <cstdint>

namespace brindle {
namespace {

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid sequence starting at text[at], or 0 when none starts there.
std::size_t validSequenceLength(std::string_view text, std::size_t at) {
  const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
  const std::size_t left = text.size() - at;
  const std::uint8_t lead = byteAt(0);
  if (lead < 0x80) return 1;

  std::size_t length = 0;
  // The lead byte narrows only the second byte's range; later bytes need just the continuation
  // pattern. E0 80 80 has the right length but fails, because 80 is below A0.
  std::uint8_t secondMin = 0x80;
  std::uint8_t secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;  // overlong below U+0800
    if (lead == 0xED) secondMax = 0x9F;  // surrogates U+D800..U+DFFF
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;  // overlong below U+10000
    if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the reads past the lead byte: a sequence cut off by the end of the text
  // counts as invalid.
  if (left < length) return 0;
  if (byteAt(1) < secondMin || byteAt(1) > secondMax) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byteAt(i))) return 0;
  }
  return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = validSequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string toValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = validSequenceLength(text, at);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // Skips one byte, not the length the lead promised, so valid text behind it survives: E2 41
      // becomes U+FFFD and "A".
      at += 1;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace brindle

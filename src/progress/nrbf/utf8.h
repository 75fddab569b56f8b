#pragma once
// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), as the
// format's length-prefixed strings require.
#include <string>
#include <string_view>

namespace brindle {

bool isValidUtf8(std::string_view text);

// Replaces every byte that does not start a valid sequence with U+FFFD, so that text
// from outside (a typed name) never makes a file that our own reader refuses.
std::string toValidUtf8(std::string_view text);

}  // namespace brindle

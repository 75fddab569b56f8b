#pragma once
// Reading one of the game's record files (the save file, the match statistics) whole.
// The game and `brindle save check` read through this one function with one limit, so
// check calls a file readable exactly when the game reads it.
#include <cstdint>
#include <string>

#include "platform/core/result.h"

namespace brindle {

// Both record files are a few hundred bytes; anything far larger is not ours.
inline constexpr std::uintmax_t kLargestRecordFile = 1 << 20;

// The file's bytes, or why not: "no such file", "not a regular file" (a folder, a device,
// a pipe), longer than kLargestRecordFile, or unreadable. `refused`, when given, tells
// whether the system refused the file (eng::isRefusedRead): then it is not damaged.
eng::Result<std::string> readRecordFile(const std::string& path, bool* refused = nullptr);

}  // namespace brindle

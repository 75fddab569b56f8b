#pragma once
// The library that both record files name for their classes. Any fixed name works, since
// only this program reads the files; it is written in the standard full assembly-name form.
#include <string_view>

namespace brindle {

inline constexpr std::string_view kRecordLibraryName =
    "BrindleGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace brindle

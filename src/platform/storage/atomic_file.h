#pragma once
// Whole-file writes that a crash never leaves half done: write a temporary file beside
// the target, flush and sync it, rename it over the target, then sync the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Returns an error text, or empty on success. The old file is kept on any failure.
std::string writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The whole file, or none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// Renames a damaged file to "<name>.damaged" (replacing an older one); returns the new path,
// or an empty path when the file could not be moved.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace eng

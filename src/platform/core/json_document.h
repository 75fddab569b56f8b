#pragma once
// The JSON asset files (scenes, prefabs, the build list, animators and clips), read and parsed.
// A program that starts many engines on the same files in a row (the level solver starts one
// a shot) calls keepJsonDocuments() once, and from then on each file is read and parsed once
// for the rest of the process and handed out again; the game itself reads a file afresh at each
// load, so a file edited while it runs shows at the next load. One thread reads.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace eng {

// The parsed document (never null), or the error "FILE: cannot be read: WHY" (missing, not a
// regular file, over 16 MiB) or "FILE: not valid JSON: WHAT". A file that fails is read again
// next time.
Result<std::shared_ptr<const nlohmann::json>> readJsonDocument(const std::filesystem::path& file);

// The text of the file, or the error readJsonDocument gives when the file cannot be read; for
// a reader that parses as it goes (json_stream.h). Never kept.
Result<std::string> readJsonText(const std::filesystem::path& file);

// The error text of a file that is not valid JSON, from the parser's message.
std::string notValidJson(const std::filesystem::path& file, const std::string& parserMessage);

// Keeps every document read from now on, by path, for the rest of the process; with false,
// forgets the kept ones and reads afresh again.
void keepJsonDocuments(bool keep = true);
// Whether documents are being kept.
bool jsonDocumentsKept();

}  // namespace eng

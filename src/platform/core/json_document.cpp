#include "platform/core/json_document.h"

#include <map>
#include <optional>

#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

// The largest scene is under a tenth of this; a file far larger is not one of ours.
constexpr std::uintmax_t kLargestJsonAsset = 16u << 20;

struct Kept {
  bool on = false;
  std::map<std::filesystem::path, std::shared_ptr<const nlohmann::json>> documents;
};

Kept& kept() {
  static Kept k;
  return k;
}

}  // namespace

Result<std::string> readJsonText(const std::filesystem::path& file) {
  Result<std::string> text = readRegularFile(file, kLargestJsonAsset);
  if (!text) return Error{file.string() + ": cannot be read: " + text.message()};
  return text;
}

std::string notValidJson(const std::filesystem::path& file, const std::string& parserMessage) {
  return file.string() + ": not valid JSON: " + parserMessage;
}

Result<std::shared_ptr<const nlohmann::json>> readJsonDocument(const std::filesystem::path& file) {
  Kept& k = kept();
  if (k.on)
    if (auto it = k.documents.find(file); it != k.documents.end()) return it->second;
  Result<std::string> text = readJsonText(file);
  if (!text) return text.error();
  std::shared_ptr<const nlohmann::json> document;
  try {
    document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
  } catch (const nlohmann::json::exception& e) {
    // parse_error, and out_of_range for a number past a double's range.
    return Error{notValidJson(file, e.what())};
  }
  if (k.on) k.documents.emplace(file, document);
  return document;
}

bool jsonDocumentsKept() { return kept().on; }

void keepJsonDocuments(bool keep) {
  kept().on = keep;
  if (!keep) kept().documents.clear();
}

}  // namespace eng

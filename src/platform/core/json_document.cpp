#include "platform/core/json_document.h"

#include <fstream>
#include <map>
#include <sstream>

namespace eng {

namespace {

struct Kept {
  bool on = false;
  std::map<std::filesystem::path, std::shared_ptr<const nlohmann::json>> documents;
};

Kept& kept() {
  static Kept k;
  return k;
}

}  // namespace

std::shared_ptr<const nlohmann::json> readJsonDocument(const std::filesystem::path& file, std::string& error) {
  Kept& k = kept();
  if (k.on)
    if (auto it = k.documents.find(file); it != k.documents.end()) return it->second;
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::shared_ptr<const nlohmann::json> document;
  try {
    document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.str()));
  } catch (const nlohmann::json::parse_error& e) {
    error = file.string() + ": not valid JSON: " + e.what();
    return nullptr;
  }
  if (k.on) k.documents.emplace(file, document);
  return document;
}

void keepJsonDocuments(bool keep) {
  kept().on = keep;
  if (!keep) kept().documents.clear();
}

}  // namespace eng

// check_levels: refuses level files that break the placement rules of level_rules.h.
//
//   check_levels ASSETS_DIR            every scene and prefab file of the folder
//   check_levels ASSETS_DIR FILE...    only these files (scenes, or prefabs under prefabs/)
//
// Prints one line per problem, "FILE: object \"PATH\": what is wrong" (or "FILE: multiplayer
// level: what is wrong"), and exits with 1
// when there is any, 2 when a file cannot be read, 0 otherwise.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "level_rules.h"

namespace fs = std::filesystem;
using level_check::Json;

namespace {

bool readJson(const fs::path& file, Json& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  try {
    out = Json::parse(in);
  } catch (const Json::exception& e) {
    error = std::string("is not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: check_levels ASSETS_DIR [FILE...]\n";
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path prefabFolder = assets / "prefabs";
  std::map<fs::path, std::optional<Json>> cache;
  auto lookupIn = [&cache](fs::path folder) {
    return [&cache, folder](const std::string& name) -> std::optional<Json> {
      const fs::path file = folder / (name + ".json");
      auto it = cache.find(file);
      if (it != cache.end()) return it->second;
      Json root;
      std::string error;
      std::optional<Json> found;
      if (readJson(file, root, error)) found = root;
      return cache[file] = found;
    };
  };
  level_check::PrefabLookup prefabs = lookupIn(prefabFolder);
  level_check::PrefabLookup animators = lookupIn(assets / "animators");

  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) files.emplace_back(argv[i]);
  if (files.empty())
    for (const char* folder : {"scenes", "prefabs"})
      if (fs::is_directory(assets / folder))
        for (const auto& entry : fs::directory_iterator(assets / folder))
          if (entry.path().extension() == ".json" && entry.path().filename() != "build.json") files.push_back(entry.path());

  int status = 0;
  for (const fs::path& file : files) {
    Json document;
    std::string error;
    if (!readJson(file, document, error)) {
      std::cout << file.string() << ": " << error << "\n";
      status = 2;
      continue;
    }
    const bool isPrefab = file.parent_path().filename() == "prefabs";
    auto problems =
        level_check::checkLevelFile(document, isPrefab ? level_check::FileKind::Prefab : level_check::FileKind::Scene, prefabs,
                                    animators, file.stem().string());
    for (const std::string& p : problems) std::cout << file.string() << ": " << p << "\n";
    if (!problems.empty() && status == 0) status = 1;
  }
  return status;
}

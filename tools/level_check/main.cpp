// check_levels: refuses level files that break the placement rules of level_rules.h.
//
//   check_levels ASSETS_DIR [--known DIR] [--list | --write-known]
//                                      every scene and prefab file of the folder, and the
//                                      rules of level_set_rules.h over its levels
//   check_levels ASSETS_DIR FILE...    only these files (scenes, or prefabs under prefabs/)
//
// Prints one line per problem, "FILE: object \"PATH\": what is wrong" (or "FILE: multiplayer
// level: what is wrong", or "levels: new near-copy: ..."), and exits with 1 when there is
// any, 2 when a file cannot be read, 0 otherwise. The known faults are read from DIR
// (ASSETS_DIR/../tools/level_check unless given); --list prints every fault of the set rules,
// known or not, and --write-known rewrites the known-faults files with today's faults.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "level_layout.h"
#include "level_rules.h"
#include "level_set_rules.h"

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

struct KnownFile {
  const char* name;
  const char* what;
  const char* whats;
  std::vector<level_check::Fault> level_check::SetFaults::*faults;
};

const KnownFile kKnownFiles[] = {
    {"known_near_copies.txt", "near-copy", "Near-copies", &level_check::SetFaults::nearCopies},
    {"known_floating_props.txt", "floating prop", "Floating props", &level_check::SetFaults::floatingProps},
    {"known_long_slides.txt", "long slide", "Long slides", &level_check::SetFaults::longSlides},
};

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The set rules over the folder's levels; returns the exit status they add.
int checkLevelSet(const fs::path& assets, const fs::path& knownDir, bool list, bool writeKnown,
                  const level_check::PrefabLookup& prefabs) {
  std::map<std::string, level_check::LevelLayout> levels;
  for (const auto& entry : fs::directory_iterator(assets / "scenes")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" ||
        (name.rfind("Level_", 0) != 0 && name.rfind("MultiplayerLevel_", 0) != 0))
      continue;
    Json document;
    std::string error;
    if (readJson(entry.path(), document, error)) levels.emplace(name, level_check::readLayout(document, prefabs));
  }
  const level_check::SetFaults faults = level_check::findSetFaults(levels);
  int status = 0;
  for (const KnownFile& k : kKnownFiles) {
    const std::vector<level_check::Fault>& found = faults.*(k.faults);
    const fs::path file = knownDir / k.name;
    if (writeKnown) {
      std::ofstream out(file);
      out << "# " << k.whats << " the levels have today (written by check_levels assets --write-known).\n"
          << "# The checker refuses any other; remove a line once its levels are reshaped.\n";
      std::set<std::string> keys;
      for (const auto& f : found)
        if (keys.insert(f.key).second) out << f.key << "\n";
      if (!out) {
        std::cout << file.string() << ": cannot be written\n";
        status = 2;
      }
      continue;
    }
    const std::set<std::string> known = level_check::knownKeys(readText(file));
    if (list)
      for (const auto& f : found)
        std::cout << "levels: " << (known.count(f.key) ? "known " : "new ") << f.detail << "\n";
    for (const std::string& line : level_check::compareWithKnown(found, known, k.what, file.string())) {
      if (!list || line.rfind("new ", 0) != 0) std::cout << "levels: " << line << "\n";
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: check_levels ASSETS_DIR [--known DIR] [--list | --write-known] [FILE...]\n";
    return 2;
  }
  const fs::path assets = argv[1];
  std::error_code ignored;
  fs::path knownDir = fs::weakly_canonical(fs::absolute(assets), ignored).parent_path() / "tools" / "level_check";
  bool list = false, writeKnown = false;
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
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--list")
      list = true;
    else if (a == "--write-known")
      writeKnown = true;
    else if (a == "--known" && i + 1 < argc)
      knownDir = argv[++i];
    else
      files.emplace_back(a);
  }
  const bool wholeFolder = files.empty();
  if (files.empty())
    for (const char* folder : {"scenes", "prefabs"})
      if (fs::is_directory(assets / folder))
        for (const auto& entry : fs::directory_iterator(assets / folder))
          if (entry.path().extension() == ".json" && entry.path().filename() != "build.json")
            files.push_back(entry.path());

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
        level_check::checkLevelFile(document, isPrefab ? level_check::FileKind::Prefab : level_check::FileKind::Scene,
                                    prefabs, animators, file.stem().string());
    for (const std::string& p : problems) std::cout << file.string() << ": " << p << "\n";
    if (!problems.empty() && status == 0) status = 1;
  }
  if (wholeFolder && fs::is_directory(assets / "scenes"))
    status = std::max(status, checkLevelSet(assets, knownDir, list, writeKnown, prefabs));
  return status;
}

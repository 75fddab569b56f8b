/*
 * Finds faults across a set of levels and sets them against the lists of known ones. findSetFaults
 * compares levels pair by pair, then looks at each alone, and gives every fault a key. knownKeys
 * reads the same kind of keys from a file's text, and compareWithKnown reports the differences
 * both ways. The two sides meet through exact text, so a change to how keys are built must be made
 * in both and in the listed files.
 */
#include "level_set_rules.h"

#include <cstdio>
#include <sstream>

#include "copy_measure.h"
#include "surface_rules.h"

namespace level_check {

namespace {

bool multiplayer(const std::string& scene) { return scene.rfind("MultiplayerLevel_", 0) == 0; }

// "Level_12" before "Level_9" would be wrong: levels sort by their number.
bool before(const std::string& a, const std::string& b) {
  // Splits "Level_12" into "Level_" and 12; pairs compare by prefix first, then by number. A name
  // without trailing digits gets -1 and so comes before the numbered ones.
  auto split = [](const std::string& s) {
    const std::size_t digits = s.find_last_not_of("0123456789") + 1;
    return std::pair{s.substr(0, digits), digits < s.size() ? std::stol(s.substr(digits)) : -1L};
  };
  return split(a) < split(b);
}

std::string fixed(double v, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// The path's last part names the object in the known-faults file.
std::string pathIn(const std::string& line) {
  // Takes what lies between the first two quotes: object "Hill/Slope": ... gives Hill/Slope. A
  // line without two quotes is returned whole.
  const std::size_t open = line.find('"'), close = line.find('"', open + 1);
  return open == std::string::npos || close == std::string::npos ? line : line.substr(open + 1, close - open - 1);
}

}  // namespace

SetFaults findSetFaults(const std::map<std::string, LevelLayout>& levels) {
  SetFaults faults;
  std::vector<std::string> names;
  for (const auto& [name, layout] : levels) names.push_back(name);
  // The map yields text order, with Level_12 ahead of Level_9. Sorting by number fixes which name
  // comes first in a pair's key, as the known file must list it.
  std::sort(names.begin(), names.end(), before);
  std::map<std::string, Raster> rasters;
  // Made once per level and reused: ten levels need ten rasters for their 45 pairs.
  for (const std::string& name : names) rasters.emplace(name, terrainRaster(levels.at(name)));
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      const std::string &a = names[i], &b = names[j];
      if (multiplayer(a) != multiplayer(b)) continue;
      const Likeness l = likeness(levels.at(a), rasters.at(a), levels.at(b), rasters.at(b));
      if (!l.nearCopy) continue;
      // The measurements go into the detail and not the key, so a slightly changed overlap does
      // not turn a known pair into a new one.
      faults.nearCopies.push_back({a + " " + b, a + " and " + b + " are near-copies: overlap " +
                                                    fixed(l.copyOverlap, 2) + (l.mirrored ? ", mirrored" : "") +
                                                    ", shifted " + fixed(l.shiftX, 2) + " across and " +
                                                    fixed(l.shiftY, 2) + " up"});
    }
  for (const std::string& name : names) {
    for (const std::string& line : floatingProps(levels.at(name)))
      faults.floatingProps.push_back({name + " " + pathIn(line), name + ": " + line});
    for (const std::string& line : longSlides(levels.at(name)))
      faults.longSlides.push_back({name + " " + pathIn(line), name + ": " + line});
  }
  return faults;
}

std::set<std::string> knownKeys(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Cuts the comment off before the words are read, so a line with nothing else counts as blank.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string level, rest, word;
    if (!(words >> level)) continue;
    while (words >> word) rest += (rest.empty() ? "" : " ") + word;
    // The words were rejoined with single spaces, so extra blanks in the file do not change the
    // key.
    keys.insert(rest.empty() ? level : level + " " + rest);
  }
  return keys;
}

// An empty result means that found and known agree. Faults sharing a key are all covered by one
// known entry; if it is missing, each gets its own line.
std::vector<std::string> compareWithKnown(const std::vector<Fault>& found, const std::set<std::string>& known,
                                          const std::string& what, const std::string& file) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  for (const Fault& f : found) {
    seen.insert(f.key);
    if (!known.count(f.key)) lines.push_back("new " + what + ": " + f.detail);
  }
  for (const std::string& k : known)
    if (!seen.count(k)) lines.push_back("no longer a " + what + ": " + k + ", remove it from " + file);
  return lines;
}

}  // namespace level_check

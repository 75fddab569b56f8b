#pragma once
// The rules that look at a whole set of levels: near-copies among them (copy_measure.h), and
// in each level floating props and long slides (surface_rules.h). Faults that the levels
// have today are listed in files of known faults beside this tool, one a line:
//   known_near_copies.txt      "Level_5 Level_8"
//   known_floating_props.txt   "Level_33 Car"          (the level, the prop's path)
//   known_long_slides.txt      "Level_7 Hill"          (the level, the slope's path)
// A fault not listed is refused; a listed one that is gone is refused too, so the lists only
// shrink as levels are reshaped ("#" starts a comment).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_layout.h"

namespace level_check {

struct Fault {
  std::string key;     // as the known-faults file lists it
  std::string detail;  // what is wrong, for people
};

struct SetFaults {
  std::vector<Fault> nearCopies, floatingProps, longSlides;
};

// `levels` maps scene names to layouts; near-copies are sought among the single-player
// levels and among the multiplayer levels ("MultiplayerLevel_...") apart.
SetFaults findSetFaults(const std::map<std::string, LevelLayout>& levels);

// The keys of a known-faults file's text.
std::set<std::string> knownKeys(const std::string& text);

// One line per fault that is not known ("new near-copy: ...") and per known one that is gone
// ("no longer a near-copy: ..., remove it from FILE").
std::vector<std::string> compareWithKnown(const std::vector<Fault>& found, const std::set<std::string>& known,
                                          const std::string& what, const std::string& file);

}  // namespace level_check

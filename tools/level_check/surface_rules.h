#pragma once
// Two rules on how a level's surfaces meet what stands and slides on them:
//   - a standing prop (level_layout.h's standingProps) rests its lowest point within 0.05
//     units of the top of a still solid collider or of a surface that a "Ground" object draws,
//     somewhere along its width;
//   - no slope lets the creature slide for more than 2 s: on a slope of angle a whose friction
//     with the creature (the square root of the two frictions' product) is below tan a, a
//     creature set down at its top slides its length L in sqrt(2 L / (g (sin a - f cos a))).
//     Slopes from 5 to 60 degrees count; steeper faces are walls.
#include <string>
#include <vector>

#include "level_layout.h"

namespace level_check {

inline constexpr double kPropGap = 0.05;
inline constexpr double kLongestSlide = 2;  // seconds
inline constexpr double kGravity = 9.81;

// One line per floating prop: "prop \"PATH\" (KIND) floats D units above the nearest surface".
std::vector<std::string> floatingProps(const LevelLayout& layout);
// One line per long slide: "slope of \"PATH\" at (X, Y): the creature slides for S s".
std::vector<std::string> longSlides(const LevelLayout& layout);

}  // namespace level_check

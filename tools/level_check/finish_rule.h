#pragma once
// The finish area of a level (the object tagged "Finish" in a scene named "Level_N" or
// "MultiplayerLevel_N") is where a win is seen to land, so it matches the basket drawn on
// it, its child with the "finish" sprite:
//
//   - its width is 0.8 to 1.6 times the basket picture's width;
//   - its bottom lies on the basket's floor (6 % of the picture's height above the
//     picture's lower edge), and its top at most 1 unit above the basket's rim (38 %);
//   - the basket stands in the area's middle.
//
// Box collider sizes and offsets and sprite sizes follow the objects' scales.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace level_check {

// One line per broken rule, "object \"PATH\": what is wrong"; empty for other scenes.
std::vector<std::string> checkFinishAreas(const nlohmann::json& document, const std::string& sceneName);

}  // namespace level_check

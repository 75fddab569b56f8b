#pragma once
// The pieces the game service's own overlays are made of (its screens, its banner): wooden
// panels and light text with a dark outline, laid out in canvas units.
#include <string>

#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Engine;
class GameObject;
class Image;
class Text;

inline constexpr Color kServiceTextOnWood{1.0f, 0.965f, 0.902f, 1};    // #fff6e6
inline constexpr Color kServiceTextOutline{0.29f, 0.184f, 0.102f, 1};  // #4a2f1a

// An interface object under `parent` with its anchors, size and offset from the anchors.
GameObject* serviceUiObject(Engine& engine, const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                            Vec2 size, Vec2 at = {});
// Light outlined text that takes no clicks.
Text* addServiceText(GameObject* object, const std::string& text, int size, TextAnchor alignment, const char* font);
// A sprite; sliced keeps the wooden rims of panels and buttons.
Image* addServiceImage(GameObject* object, const std::string& sprite, bool sliced);

}  // namespace eng

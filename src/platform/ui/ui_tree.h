#pragma once
// Where the objects of the canvases are on the screen, and in what order they are drawn.
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;

// An object's rectangle in its own local space and the frame from there to the screen.
struct UiPlacement {
  UiRect local;
  UiFrame frame;
  UiRect screen() const { return frame.apply(local); }
  // Screen pixels per canvas unit (the height's, as fonts scale with it).
  float pixelsPerUnit() const { return frame.scale.y; }
};

// The root canvases that are shown (active, enabled), in draw order: sorting order, then
// scene order. The first form searches the world; the second picks them from a list of
// canvases in scene order (a kept ComponentsOfType list, for every frame).
std::vector<Canvas*> canvasesInDrawOrder(Engine& engine);
std::vector<Canvas*> canvasesInDrawOrder(const std::vector<Canvas*>& inSceneOrder);

// Visits a root canvas's shown objects depth-first, parents before children, so each
// visit draws over the ones before it. Inactive objects and the insides of disabled
// canvases are left out.
void walkCanvas(Canvas& canvas, int screenWidth, int screenHeight,
                const std::function<void(GameObject&, const UiPlacement&)>& visit);

// The placement of an object under a root canvas, shown or not; none outside canvases.
std::optional<UiPlacement> placementOf(const GameObject& object, int screenWidth, int screenHeight);

}  // namespace eng

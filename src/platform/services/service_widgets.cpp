/*
 * Builds overlay pieces in two steps: serviceUiObject makes a placed object with nothing to draw,
 * and the other two functions put a label or a sprite on an object the caller passes in. Each
 * returns what it made, so the caller can adjust it further.
 */
#include "platform/services/service_widgets.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng {

GameObject* serviceUiObject(Engine& engine, const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                            Vec2 size, Vec2 at) {
  GameObject* object = engine.createObject(name, parent);
  auto* rect = object->addComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = size;
  object->transform().setLocalPosition({at.x, at.y, 0});
  return object;
}

Text* addServiceText(GameObject* object, const std::string& text, int size, TextAnchor alignment, const char* font) {
  // The look is set here once for the labels made this way; only the words, size, alignment and
  // font vary.
  auto* label = object->addComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = alignment;
  label->font = font;
  label->color = kServiceTextOnWood;
  label->outlineWidth = 2;
  label->outlineColor = kServiceTextOutline;
  label->raycastTarget = false;
  return label;
}

Image* addServiceImage(GameObject* object, const std::string& sprite, bool sliced) {
  auto* image = object->addComponent<Image>();
  // Without `sliced` the image keeps the type and border it was created with.
  image->sprite = sprite;
  if (sliced) {
    // The sprites' rims and highlights lie within 20 art pixels of their edges.
    image->type = ImageType::Sliced;
    image->border = {20, 20, 20, 20};
  }
  return image;
}

}  // namespace eng

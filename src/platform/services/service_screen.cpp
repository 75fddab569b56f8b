/*
 * Builds a modal list panel from a layout and reports what the player does with it. Buttons do not
 * call the screen directly: each holds an operation name and argument that reach the ServiceScreen
 * component on the root object through the operations registered for it. The opener sets the
 * callbacks on the returned screen. The flag answered_ makes a pick or a close final, so at most
 * one of them is reported, while deleting a row leaves the screen open.
 */
#include "platform/services/service_screen.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/operation_call.h"
#include "platform/services/service_widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

constexpr Color kShade{0.05f, 0.04f, 0.03f, 0.6f};
constexpr Color kRowWood{0.49f, 0.32f, 0.19f, 1};  // #7d5230
constexpr Color kDimmed{1, 1, 1, 0.45f};
constexpr Color kDimmedText{0.85f, 0.75f, 0.62f, 1};

// Sizes are in canvas units, 720 to the screen's height. A 4:3 screen is then 960 units wide,
// which still holds the 900 of the panel.
constexpr float kPanelWidth = 900;
constexpr float kRowHeight = 52;
// A saved game's row holds its name above its details: two lines need the room of two.
constexpr float kTwoLineRowHeight = 70;
constexpr float kRowGap = 6;

GameObject* uiObject(Engine& engine, const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size,
                     Vec2 at = {}) {
  return serviceUiObject(engine, name, parent, anchorMin, anchorMax, size, at);
}

GameObject* centred(Engine& engine, const char* name, GameObject* parent, Vec2 size, Vec2 at = {}) {
  return uiObject(engine, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
}

Text* addText(GameObject* object, const std::string& text, int size, TextAnchor alignment, const char* font) {
  return addServiceText(object, text, size, alignment, font);
}

Image* addImage(GameObject* object, const std::string& sprite, bool sliced) {
  return addServiceImage(object, sprite, sliced);
}

void bindClick(GameObject* button, GameObject* screen, const char* operation, OpArg argument) {
  auto* control = button->addComponent<Button>();
  control->pressedSprite = "button_pressed";
  OperationCall call;
  call.target = screen;
  // Kind and operation are matched by text with the ENG_KIND block below, so a rename there has to
  // be made here and in the callers as well.
  call.kind = "ServiceScreen";
  call.operation = operation;
  call.argument = std::move(argument);
  control->onClick.push_back(std::move(call));
}

GameObject* textButton(Engine& engine, const char* name, GameObject* parent, Vec2 size, Vec2 at,
                       const std::string& label, GameObject* screen, const char* operation, OpArg argument = {}) {
  GameObject* button = centred(engine, name, parent, size, at);
  addImage(button, "button", true);
  bindClick(button, screen, operation, std::move(argument));
  GameObject* caption = uiObject(engine, "Label", button, {0, 0}, {1, 1}, {0, 0});
  addText(caption, label, 24, TextAnchor::MiddleCenter, kBuiltinFont);
  return button;
}

}  // namespace

void ServiceScreen::Update() {
  if (Engine::current().input().getBackDown()) close();
}

void ServiceScreen::OnDestroy() {
  if (answered_) return;
  // Set before the callback, so that a callback which leads back here does not report a second
  // close. Destruction from outside, with no answer given, counts as a close too.
  answered_ = true;
  if (onClose) onClose();
}

void ServiceScreen::close() {
  if (isDestroyed()) return;
  Engine::current().destroy(&gameObject());
  // Called directly so that onClose runs now; when the object is torn down later, answered_ turns
  // the second call into nothing.
  OnDestroy();
}

void ServiceScreen::pick(int row) {
  if (answered_ || isDestroyed()) return;
  // Marking the answer first makes a second click on a row do nothing, and keeps the destruction
  // below from reporting a close after the pick.
  answered_ = true;
  if (onPick) onPick(row);
  Engine::current().destroy(&gameObject());
}

void ServiceScreen::deleteRow(int row) {
  if (answered_ || !onDelete) return;
  // The owner may replace this screen, and with it this very callback, while it runs.
  auto callback = onDelete;
  callback(row);
}

// Retires the screen silently: with the flag set and the callbacks cleared, its destruction
// reports nothing to the owner. It may run inside onDelete, because deleteRow calls a copy.
void ServiceScreen::handOver() {
  answered_ = true;
  onPick = nullptr;
  onClose = nullptr;
  onDelete = nullptr;
  if (!isDestroyed()) Engine::current().destroy(&gameObject());
}

ENG_KIND(ServiceScreen) {
  k.op("Close", &ServiceScreen::close);
  k.op("Pick", &ServiceScreen::pick);
  k.op("Delete", &ServiceScreen::deleteRow);
}

// The returned component belongs to its game object and goes with it, so the pointer must not be
// used after the screen has been closed or picked from.
ServiceScreen* openServiceScreen(Engine& engine, const ServiceScreenLayout& layout) {
  GameObject* root = engine.createObject("ServiceScreen");
  auto* canvas = root->addComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  // Following the height keeps the whole panel on the widest and the squarest screens.
  canvas->matchWidthOrHeight = 1;
  canvas->sortingOrder = ServiceScreen::kSortingOrder;
  auto* screen = root->addComponent<ServiceScreen>();

  // The shade takes every click that misses the panel, so nothing below reacts.
  GameObject* shade = uiObject(engine, "Shade", root, {0, 0}, {1, 1}, {0, 0});
  addImage(shade, "", false)->color = kShade;

  // An empty list still counts as one row, which leaves room for the text shown in its place.
  const int shownRows = std::max<int>(1, static_cast<int>(layout.rows.size()));
  const float rowHeight = layout.pickable ? kTwoLineRowHeight : kRowHeight;
  const float listHeight = static_cast<float>(shownRows) * (rowHeight + kRowGap);
  // The two 90s are the bands for the title and the close button. Three pickable rows take 3 * 76
  // = 228, which makes a panel 408 high.
  const float panelHeight = std::min(680.0f, 90 + listHeight + 90);
  GameObject* panel = centred(engine, "Panel", root, {kPanelWidth, panelHeight});
  addImage(panel, "panel", true);

  const float top = panelHeight / 2;
  GameObject* title = centred(engine, "Title", panel, {kPanelWidth - 60, 60}, {0, top - 48});
  addText(title, layout.title, 40, TextAnchor::MiddleCenter, kTreeFont);

  if (layout.rows.empty()) {
    GameObject* empty = centred(engine, "Empty", panel, {kPanelWidth - 80, kRowHeight}, {0, top - 90 - kRowHeight / 2});
    addText(empty, layout.emptyText, 26, TextAnchor::MiddleCenter, kBuiltinFont);
  }
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const ServiceScreenRow& row = layout.rows[i];
    // Positions are measured from the panel's centre with y pointing up. In the panel of 408, top
    // is 204 and the rows of 70 are centred at 79, 3 and -73.
    const float y = top - 90 - rowHeight / 2 - static_cast<float>(i) * (rowHeight + kRowGap);
    // Both layouts start at x = -410. A row of 820 ends at 410; with deletion it is 680 wide,
    // shifted by -70, and ends at 270, leaving 20 before the delete button, which spans 290 to
    // 410.
    const float rowWidth = layout.deletable ? kPanelWidth - 220 : kPanelWidth - 80;
    const float rowX = layout.deletable ? -70 : 0;
    GameObject* line = centred(engine, "Row", panel, {rowWidth, rowHeight}, {rowX, y});
    Image* back = addImage(line, layout.pickable ? "row_plate" : "", false);
    if (!layout.pickable) back->color = {kRowWood.r, kRowWood.g, kRowWood.b, 0.55f};
    if (layout.pickable) {
      // A flat plate of the row's height: a button's highlight and lip, squeezed to a row,
      // would run through the two lines of text and strike them out.
      back->type = ImageType::Sliced;
      back->border = {16, 16, 14, 14};
      // The argument is the row's index in layout.rows, and that index is what onPick receives.
      bindClick(line, root, "Pick", static_cast<int>(i));
      line->getComponent<Button>()->pressedSprite = "row_plate_pressed";
    }
    float textLeft = 16;
    if (!row.badge.empty()) {
      GameObject* badge = uiObject(engine, "Badge", line, {0, 0.5f}, {0, 0.5f}, {46, 46}, {34, 0});
      Image* picture = addImage(badge, row.badge, false);
      // The badge lies over the row and would otherwise take the clicks meant for it.
      picture->raycastTarget = false;
      if (row.dimmed) picture->color = kDimmed;
      textLeft = 70;
    }
    // A picked row names a saved game at length: its name above its detail, both in full.
    const bool twoLines = layout.pickable;
    // With stretched anchors the size is added to the anchored span. A one-line name in a row of
    // 820 without a badge gets 451 - 16 = 435, shifted by 8, and so runs from 16 to 451, where the
    // detail begins. In two-line rows the offsets of -4 and 8 draw the lines together.
    GameObject* name = twoLines ? uiObject(engine, "Name", line, {0, 0.5f}, {1, 1}, {-2 * textLeft, 0}, {0, -4})
                                : uiObject(engine, "Name", line, {0, 0}, {0.55f, 1}, {-textLeft, 0}, {textLeft / 2, 0});
    Text* nameText = addText(name, row.title, twoLines ? 21 : 24, TextAnchor::MiddleLeft, kBuiltinFont);
    GameObject* detail = twoLines ? uiObject(engine, "Detail", line, {0, 0}, {1, 0.5f}, {-2 * textLeft, 0}, {0, 8})
                                  : uiObject(engine, "Detail", line, {0.55f, 0}, {1, 1}, {-16, 0}, {-8, 0});
    Text* detailText = addText(detail, row.detail, twoLines ? 17 : 20,
                               twoLines ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight, kBuiltinFont);
    detailText->outlineWidth = 0;
    if (row.dimmed) {
      nameText->color = kDimmedText;
      detailText->color = kDimmedText;
    }
    // The button is a child of the panel and not of the row, so it stands beside the row and a
    // click on it is not also a pick.
    if (layout.deletable)
      textButton(engine, "Delete", panel, {120, rowHeight}, {kPanelWidth / 2 - 100, y}, "Delete", root, "Delete",
                 static_cast<int>(i));
  }
  textButton(engine, "CloseButton", panel, {200, 60}, {0, -top + 48}, "Close", root, "Close");
  return screen;
}

}  // namespace eng

// Menus without a pointer: the arrow keys move a focus frame between the controls a click
// could reach, Return clicks the focused one.
#include "platform/ui/menu_navigation.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/user_interface.h"
#include "ui_test_support.h"

using Lines = std::vector<std::string>;
using ui_test::journal;

namespace {

// Stand-ins for controls: the navigation only compares and returns them.
struct Dummy : eng::Selectable {
  void handleClick() override {}
};

TEST(MenuNavigationRule, ArrowsLeadToTheNearestControlThatWay) {
  Dummy a, b, c, d, wide;
  // A 2×2 grid (b a little higher than a) and a wide control under it.
  const std::vector<eng::MenuNavigation::Place> places{{&a, {100, 400, 200, 100}},
                                                       {&b, {400, 420, 200, 100}},
                                                       {&c, {100, 200, 200, 100}},
                                                       {&d, {400, 200, 200, 100}},
                                                       {&wide, {100, 20, 500, 80}}};
  EXPECT_EQ(eng::MenuNavigation::first(places), &a) << "b is higher, but in a's row, which reads from the left";
  struct Case {
    const char* what;
    eng::Selectable* from;
    eng::Vec2 direction;
    eng::Selectable* to;
  };
  const Case cases[] = {{"right along a row", &a, {1, 0}, &b},         {"down a column", &a, {0, -1}, &c},
                        {"left along a row", &d, {-1, 0}, &c},         {"up a column", &d, {0, 1}, &b},
                        {"down past the grid", &d, {0, -1}, &wide},    {"nothing that way", &b, {1, 0}, nullptr},
                        {"nothing above the top", &a, {0, 1}, nullptr}};
  for (const Case& k : cases) {
    const eng::UiRect* from = nullptr;
    for (const auto& p : places)
      if (p.control == k.from) from = &p.rect;
    EXPECT_EQ(eng::MenuNavigation::neighbour(*from, k.direction, places), k.to) << k.what;
  }
  EXPECT_EQ(eng::MenuNavigation::first({}), nullptr);
}

class MenuKeys : public ui_test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    load("Ui_Menu");
    driver.step();
  }
  void press(eng::Key key) {
    driver.keyDown(key);
    driver.step();
    driver.keyUp(key);
    driver.step();
  }
  std::string focusedName() {
    eng::Selectable* s = ui().navigationFocus();
    return s ? s->gameObject().name : "";
  }
  eng::Canvas* dialog() { return engine().find("Dialog")->getComponent<eng::Canvas>(); }
  eng::UserInterface& ui() { return engine().extension<eng::UserInterface>(); }
};

TEST_F(MenuKeys, ArrowsWalkTheMenuAndReturnClicksWhatTheyReached) {
  EXPECT_EQ(focusedName(), "") << "no frame before a key is used";
  press(eng::Key::Return);
  EXPECT_TRUE(journal.empty()) << "Return clicks nothing while no focus is shown";
  press(eng::Key::Down);
  EXPECT_EQ(focusedName(), "TopLeft") << "the first arrow shows the focus on the first control";
  press(eng::Key::Right);
  EXPECT_EQ(focusedName(), "TopRight");
  press(eng::Key::Down);
  EXPECT_EQ(focusedName(), "BottomRight");
  press(eng::Key::Return);
  EXPECT_EQ(journal, (Lines{"BottomRight"}));
  // A pointer press hides the frame; the next arrow shows it again where it was.
  driver.click({20, 20});
  driver.step();
  EXPECT_EQ(focusedName(), "");
  press(eng::Key::Return);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(MenuKeys, ADialogOverTheMenuKeepsTheFocusOnItsOwnControls) {
  press(eng::Key::Down);
  ASSERT_EQ(focusedName(), "TopLeft");
  dialog()->setEnabled(true);
  driver.step();
  EXPECT_EQ(focusedName(), "Stay") << "the menu's buttons lie under the dialog's shade";
  for (eng::Key key : {eng::Key::Up, eng::Key::Down, eng::Key::Left, eng::Key::Right}) press(key);
  EXPECT_EQ(focusedName(), "Stay");
  press(eng::Key::Return);
  EXPECT_EQ(journal, (Lines{"stay"}));
  dialog()->setEnabled(false);
  driver.step();
  EXPECT_EQ(focusedName(), "TopLeft") << "back on the menu, at its first control";
}

TEST_F(MenuKeys, ATextFieldBeingEditedKeepsItsArrowsAndReturn) {
  press(eng::Key::Down);
  for (int i = 0; i < 2; ++i) press(eng::Key::Down);
  ASSERT_EQ(focusedName(), "Name");
  press(eng::Key::Return);  // into the field, as a click would
  ASSERT_NE(ui().focusedField(), nullptr);
  press(eng::Key::Up);  // the field's: the navigation stays put
  EXPECT_EQ(focusedName(), "Name");
  press(eng::Key::Return);  // ends the edit, and only that
  EXPECT_EQ(ui().focusedField(), nullptr);
  EXPECT_EQ(focusedName(), "Name");
  press(eng::Key::Up);
  EXPECT_EQ(focusedName(), "BottomLeft");
}

TEST_F(MenuKeys, TheFocusFrameIsDrawnAroundTheFocusedControl) {
  startDrawing();
  driver.step();
  auto before = picture();
  press(eng::Key::Down);
  auto after = picture();
  // TopLeft: 300×120 reference pixels at (-200, 150) from the centre of a 1280×720 canvas.
  // Just outside its left edge, at its height, the frame's gold now lies.
  const int x = 640 - 200 - 150 - 5, y = 720 - (360 + 150);
  auto pixel = [](const eng::SurfacePtr& s, int px, int py) {
    const auto* row = static_cast<const unsigned char*>(s->pixels) + py * s->pitch;
    const unsigned char* p = row + px * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_NE(pixel(before, x, y), pixel(after, x, y));
}

}  // namespace

namespace {

class MenuPad : public MenuKeys {
 protected:
  void pad(eng::PadButton button) {
    engine().input().queuePadButton(button, true);
    driver.step();
    engine().input().queuePadButton(button, false);
    driver.step();
  }
  void stick(eng::Vec2 at) {
    engine().input().queuePadStick(at);
    driver.step();
    engine().input().queuePadStick({});
    driver.step();
  }
};

TEST_F(MenuPad, TheDpadAndTheStickWalkTheMenuAndSouthClicks) {
  using eng::PadButton;
  pad(PadButton::South);
  EXPECT_EQ(focusedName(), "TopLeft") << "the first press shows the focus";
  EXPECT_TRUE(journal.empty()) << "and clicks nothing";
  pad(PadButton::Right);
  EXPECT_EQ(focusedName(), "TopRight");
  stick({0, -0.9f});
  EXPECT_EQ(focusedName(), "BottomRight");
  stick({0, -0.4f});  // not past half its way
  EXPECT_EQ(focusedName(), "BottomRight");
  pad(PadButton::South);
  EXPECT_EQ(journal, (Lines{"BottomRight"}));
}

TEST_F(MenuPad, AStickTheGameAimsWithStepsNothing) {
  pad(eng::PadButton::Down);
  ASSERT_EQ(focusedName(), "TopLeft");
  // Claimed in every frame, as a level's shot control does while it can be aimed.
  for (eng::Vec2 at : {eng::Vec2{1, 0}, eng::Vec2{}}) {
    engine().input().queuePadStick(at);
    engine().input().claimStickForAiming();
    driver.step();
  }
  EXPECT_EQ(focusedName(), "TopLeft");
  pad(eng::PadButton::Right);  // the d-pad still does
  EXPECT_EQ(focusedName(), "TopRight");
}

TEST_F(MenuPad, SouthOnATextFieldLeavesItAsItWas) {
  for (int i = 0; i < 3; ++i) pad(eng::PadButton::Down);
  ASSERT_EQ(focusedName(), "Name");
  pad(eng::PadButton::South);
  EXPECT_EQ(ui().focusedField(), nullptr) << "a pad cannot type";
  // A field the mouse opened is left by the pad's next press, its text kept.
  press(eng::Key::Return);
  ASSERT_NE(ui().focusedField(), nullptr);
  pad(eng::PadButton::Up);
  EXPECT_EQ(ui().focusedField(), nullptr);
  pad(eng::PadButton::Up);
  EXPECT_EQ(focusedName(), "BottomLeft");
}

}  // namespace

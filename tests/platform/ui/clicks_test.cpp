/*
 * Checks what clicks, touches, keys and typed text do to the controls of a loaded scene. Input is
 * queued through the driver or the engine's input and takes effect when the driver steps.
 * Operations bound to the controls write lines into the shared journal, so its content shows which
 * calls ran and in what order. It grows over a test, and later checks therefore repeat the earlier
 * lines. The last test feeds SDL text events to an input without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/input/sdl_input.h"
#include "platform/input/sdl_text_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/switch.h"
#include "platform/ui/text.h"
#include "platform/ui/user_interface.h"
#include "ui_test_support.h"

using Lines = std::vector<std::string>;
using ui_test::journal;

namespace {

class Clicks : public ui_test::UiScene {
 protected:
  // The base fixture is set up first, then the scene is loaded and stepped once before a test acts
  // on it.
  void SetUp() override {
    UiScene::SetUp();
    load("Ui_Clicks");
    driver.step();
  }
  // Press and release are handled in a single frame here.
  void clickAt(float x, float y) {
    driver.click({x, y});
    driver.step();
  }
  // The touch begins in one frame and ends in the next, so a tap takes two frames. TouchWatcher
  // adds a count per frame, which is why the tests expect two numbers after a tap.
  void tapAt(float x, float y) {
    driver.touchDown({x, y});
    driver.step();
    driver.touchUp({x, y});
    driver.step();
  }
  eng::Canvas* overlay() { return engine().find("Overlay")->getComponent<eng::Canvas>(); }
};

TEST_F(Clicks, APointerClickReachesOnlyTheTopMostControlUnderIt) {
  clickAt(790, 360);  // where Front lies over Back
  EXPECT_EQ(journal, (Lines{"front"}));
  clickAt(500, 360);  // Back alone
  EXPECT_EQ(journal, (Lines{"front", "back"}));
  clickAt(20, 20);  // nothing
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Clicks, AClickOnAControlsTextReachesTheControl) {
  clickAt(1000, 360);  // on FrontLabel, a child of Front
  EXPECT_EQ(journal, (Lines{"front"}));
}

TEST_F(Clicks, ATouchOnAControlClicksItAndNeverReachesTheLevelAsATouch) {
  auto* level = engine().find("Level")->getComponent<ui_test::TouchWatcher>();
  // Drops the counts of the frames before the tap.
  level->counts.clear();
  tapAt(500, 360);
  EXPECT_EQ(journal, (Lines{"back"}));
  EXPECT_EQ(level->counts, (std::vector<int>{0, 0}));
  // The same tap beside the controls is the level's.
  level->counts.clear();
  tapAt(20, 20);
  // The touch is seen in the frame it begins and in the one it ends. A control that takes the
  // touch has to hide it in both, which gives the {0, 0} above.
  EXPECT_EQ(level->counts, (std::vector<int>{1, 1}));
  EXPECT_EQ(journal.size(), 1u);
}

// The level aims with the mouse unless the press began on a widget: a control, or any
// picture or text that takes clicks. A graphic that takes none lets the press through.
TEST_F(Clicks, AMousePressOnAnyWidgetIsTheInterfacesAndOneBesideThemTheLevels) {
  eng::GameObject* canvas = engine().find("Canvas");
  // Places are relative to the middle of the canvas, while clicks use screen positions. On the
  // 1280 x 720 screen {-450, 0} is (640 - 450, 360) = (190, 360), and {0, 250} is (640, 610).
  auto addPicture = [&](const char* name, eng::Vec3 at, bool takesClicks) {
    eng::GameObject* object = engine().createObject(name, canvas);
    object->addComponent<eng::RectTransform>()->sizeDelta = {120, 80};
    object->transform().setLocalPosition(at);
    object->addComponent<eng::Image>()->raycastTarget = takesClicks;
  };
  addPicture("Plain", {-450, 0, 0}, true);
  addPicture("SeeThrough", {0, 250, 0}, false);
  driver.step();
  struct Case {
    const char* where;
    eng::Vec2 at;
    bool claimed;
  };
  const Case cases[] = {{"a button", {500, 360}, true},
                        {"a plain picture", {190, 360}, true},
                        {"a see-through picture", {640, 610}, false},
                        {"nothing", {20, 20}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    eng::Input& input = engine().input();
    input.queueMouseButton(true, c.at);
    driver.step();
    EXPECT_EQ(input.isMouseButtonClaimed(), c.claimed);
    input.queueMouseButton(false, c.at);
    driver.step();
    EXPECT_EQ(input.isMouseButtonClaimed(), c.claimed);  // the release frame too
    // The claim has to end one frame after the release. If it stayed, the level would lose its
    // next press.
    driver.step();
    EXPECT_FALSE(input.isMouseButtonClaimed());
  }
}

TEST_F(Clicks, APressThatIsReleasedElsewhereClicksNothing) {
  driver.touchDown({500, 360});
  driver.step();
  // Makes sure that the press did land on Back; without this, an empty journal at the end would
  // prove little.
  EXPECT_TRUE(engine().find("Canvas/Back")->getComponent<eng::Button>()->isPressed());
  driver.touchMove({20, 20});
  driver.step();
  driver.touchUp({20, 20});
  driver.step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(engine().find("Canvas/Back")->getComponent<eng::Button>()->isPressed());
}

TEST_F(Clicks, AButtonLooksPressedWhileHeldAndGreyedWhileNotInteractable) {
  auto* back = engine().find("Canvas/Back")->getComponent<eng::Button>();
  auto* image = engine().find("Canvas/Back")->getComponent<eng::Image>();
  back->pressedSprite = "button_pressed";
  // The tint applies to the drawn colour and leaves image->color as it is, so this value serves
  // for both the pressed and the released check.
  const eng::Color wood = image->color;
  driver.touchDown({500, 360});
  driver.step();
  EXPECT_EQ(image->drawnColor(), (eng::Color{wood.r * 0.78f, wood.g * 0.78f, wood.b * 0.78f, 1}));
  EXPECT_EQ(image->controlSprite, "button_pressed");
  driver.touchUp({500, 360});
  driver.step();
  EXPECT_EQ(image->drawnColor(), wood);
  EXPECT_EQ(image->controlSprite, "");
  back->setInteractable(false);
  driver.step();
  EXPECT_EQ(image->drawnColor().a, 0.5f);
}

TEST_F(Clicks, ADisabledCanvasTakesNoClicksWhileItsObjectsStayFindable) {
  // The overlay starts disabled: its Cover already lies over Back, yet the click goes through.
  clickAt(500, 360);
  EXPECT_EQ(journal, (Lines{"back"}));
  EXPECT_NE(engine().find("Overlay/Cover"), nullptr);
  EXPECT_NE(engine().findObjectOfType<eng::Canvas>(), nullptr);

  overlay()->setEnabled(true);
  clickAt(500, 360);  // the cover lies over everything now
  EXPECT_EQ(journal, (Lines{"back", "cover"}));
  overlay()->setEnabled(false);
  clickAt(500, 360);
  EXPECT_EQ(journal, (Lines{"back", "cover", "back"}));
}

TEST_F(Clicks, ACanvasInsideACanvasHidesItsPartWhenDisabled) {
  auto* inner = engine().find("Canvas/Front")->addComponent<eng::Canvas>();
  inner->setEnabled(false);
  clickAt(790, 360);  // Front is out of the way: Back takes it
  EXPECT_EQ(journal, (Lines{"back"}));
  inner->setEnabled(true);
  clickAt(790, 360);
  EXPECT_EQ(journal, (Lines{"back", "front"}));
}

TEST_F(Clicks, AControlThatIsNotInteractableRunsNothingButStillKeepsTheTouchFromTheLevel) {
  auto* level = engine().find("Level")->getComponent<ui_test::TouchWatcher>();
  level->counts.clear();
  // Locked blocks the touch even though it runs nothing. Otherwise a tap on a greyed button would
  // act on the level behind it.
  tapAt(640, 110);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(level->counts, (std::vector<int>{0, 0}));
  engine().find("Canvas/Locked")->getComponent<eng::Button>()->setInteractable(true);
  clickAt(640, 110);
  EXPECT_EQ(journal, (Lines{"locked"}));
}

TEST_F(Clicks, BoundCallsRunInOrderWithTheirArguments) {
  clickAt(190, 610);
  // Comparing the whole list catches a call that is missing, repeated or out of order. The ratios
  // show six decimals, so 0.25 reads 0.250000.
  EXPECT_EQ(journal, (Lines{"first", "count 3", "ratio 0.250000", "flag on", "ping", "ratio 2.000000"}));
}

TEST_F(Clicks, ASwitchFlipsOnAClickAndRunsItsChangeCallsAlsoWhenCodeChangesIt) {
  auto* sound = engine().find("Canvas/Sound")->getComponent<eng::Switch>();
  auto* mark = engine().find("Canvas/Sound/Mark")->getComponent<eng::Graphic>();
  clickAt(1090, 610);
  // The switch starts on, so the first click turns it off.
  EXPECT_FALSE(sound->isOn);
  EXPECT_EQ(mark->drawnColor().a, 0.0f);
  sound->setIsOn(true);
  // Read without a step in between: setIsOn updates the mark at once.
  EXPECT_EQ(mark->drawnColor().a, 1.0f);
  sound->setIsOn(true);  // no change, no calls
  // One line comes from the click and one from the first setIsOn(true).
  EXPECT_EQ(journal, (Lines{"switched", "switched"}));
}

TEST_F(Clicks, ATextFieldTakesTypedTextUpToItsLimitInCharacters) {
  auto* field = engine().find("Canvas/Name")->getComponent<eng::InputField>();
  clickAt(190, 110);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(engine().input().textInputWanted());
  engine().input().queueText("Jö");
  driver.step();
  engine().input().queueText("rgen!");
  driver.step();
  // The two inputs make "Jörgen!", which is cut to five characters. The limit counts characters
  // and not bytes: "Jörge" takes six bytes in UTF-8, so a limit of five bytes would have stopped
  // at "Jörg".
  EXPECT_EQ(field->text, "Jörge");
  driver.keyDown(eng::Key::Backspace);
  driver.keyUp(eng::Key::Backspace);
  driver.step();
  driver.keyDown(eng::Key::Left);
  driver.step();
  engine().input().queueText("x");
  driver.step();
  // Backspace left "Jörg" with the caret at 4, and Left moved it to 3. The x goes in there and
  // takes the caret back to 4, counted in characters although ö has two bytes.
  EXPECT_EQ(field->text, "Jörxg");
  EXPECT_EQ(field->caretPosition(), 4);
  driver.step();
  EXPECT_EQ(engine().find("Canvas/Name/NameText")->getComponent<eng::Text>()->text, "Jörxg");
  // The change calls wait for the end of the edit; typing alone runs none.
  EXPECT_TRUE(journal.empty());
  clickAt(20, 20);  // a click elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine().input().textInputWanted());
  EXPECT_EQ(journal, (Lines{"edited"}));
}

// Typing takes no line breaks, tabs, escapes or DEL into a one-line field; a text set from
// code (a stored name) is held as it is, so it is not changed behind the user's back.
TEST_F(Clicks, TypingDropsControlCharactersAndTextSetFromCodeIsHeldAsItIs) {
  auto* field = engine().find("Canvas/Name")->getComponent<eng::InputField>();
  clickAt(190, 110);
  struct Case {
    std::string typed, kept;
  };
  // In the second row just the escape byte goes and the printable "[1m" stays. The last row is a
  // two-byte character, which must not be taken for control characters.
  for (const Case& c :
       {Case{"A\tb", "Ab"}, Case{"\x1b[1m", "[1m"}, Case{"\n\r\x7f", ""}, Case{"\xc3\xa9", "\xc3\xa9"}}) {
    // The field keeps its focus from row to row, so the text is emptied to begin each one afresh.
    field->setText("");
    engine().input().queueText(c.typed);
    driver.step();
    EXPECT_EQ(field->text, c.kept) << c.typed;
    field->setText("x" + c.typed);
    EXPECT_EQ(field->text, "x" + c.typed) << c.typed;
    driver.step();
    // Checked again after a frame, because the focused field must not filter the stored text while
    // it updates.
    EXPECT_EQ(field->text, "x" + c.typed) << c.typed;
  }
}

// The field gets the focus with its text selected: the first key replaces it, Backspace
// clears it, an arrow key keeps it and puts the caret at that end.
TEST_F(Clicks, AFieldFocusedSelectsItsTextSoTheFirstKeyReplacesIt) {
  auto* field = engine().find("Canvas/Name")->getComponent<eng::InputField>();
  struct Case {
    const char* name;
    eng::Key key;  // Count: type "Ann"
    std::string after;
    int caret;
  };
  for (const Case& c : {Case{"typed", eng::Key::Count, "Ann", 3}, Case{"backspace", eng::Key::Backspace, "", 0},
                        Case{"left", eng::Key::Left, "Bo", 0}, Case{"right", eng::Key::Right, "Bo", 2}}) {
    SCOPED_TRACE(c.name);
    field->setText("Bo");
    clickAt(190, 110);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(field->isAllSelected());
    EXPECT_EQ(field->text, "Bo");  // still the stored text until a key comes
    if (c.key == eng::Key::Count) {
      engine().input().queueText("Ann");
    } else {
      driver.keyDown(c.key);
      driver.keyUp(c.key);
    }
    driver.step();
    // Left puts the caret at 0 and Right at 2, the two ends of "Bo", without changing the text.
    EXPECT_EQ(field->text, c.after);
    EXPECT_EQ(field->caretPosition(), c.caret);
    EXPECT_FALSE(field->isAllSelected());
    engine().input().queueText("y");  // the selection is gone: this one goes in at the caret
    driver.step();
    // A selection that was still there would be replaced by the y. After Left, "Bo" would then
    // shrink to one character instead of growing to three.
    EXPECT_EQ(eng::utf8Length(field->text), eng::utf8Length(c.after) + 1);
    // Takes the focus away, so that the next row's click focuses the field anew and selects its
    // text.
    clickAt(20, 20);
  }
}

TEST_F(Clicks, TextTypedIntoTheWindowReachesTheFocusedField) {
  eng::SdlInput window(engine().input());
  startDrawing(&window);
  auto* field = engine().find("Canvas/Name")->getComponent<eng::InputField>();
  clickAt(190, 110);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The text of an SDL event is a fixed array inside the event, so the copy is bounded by its size
  // and ends with a null.
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Ada");
  window.handle(typed);
  driver.step();
  EXPECT_EQ(field->text, "Ada");
  // Drawing was started with the address of window, a local that ends before the fixture does. The
  // pass is dropped while window still exists.
  pass.reset();
}

// The field (300 x 60 about (190, 110), white) shows a blinking black caret while focused.
TEST_F(Clicks, AFocusedFieldShowsABlinkingCaretAfterItsText) {
  startDrawing();
  // Counts the nearly black pixels within the field's own area, x 40 to 339 and y 80 to 139, so
  // that other parts of the scene don't matter.
  auto darkPixels = [&] {
    auto pic = picture();
    int n = 0;
    for (int y = 80; y < 140; ++y)
      for (int x = 40; x < 340; ++x) {
        SDL_Color c = eng::pixelAt(*pic, x, y);
        n += c.r < 40 && c.g < 40 && c.b < 40;
      }
    return n;
  };
  // The caret shows in the first half of each second of unscaled time: at 3.2 seconds the
  // remainder 0.2 means shown, at 3.7 hidden. At least one frame is stepped even when the half
  // already fits, so input queued before the call is handled and drawn.
  auto stepToBlinkHalf = [&](bool shown) {
    do driver.step();
    while ((std::fmod(engine().time().unscaledTime, 1.0) < 0.5) != shown);
  };
  clickAt(190, 110);
  stepToBlinkHalf(true);
  int caretOnly = darkPixels();
  EXPECT_GT(caretOnly, 20);
  stepToBlinkHalf(false);
  EXPECT_EQ(darkPixels(), 0);
  engine().input().queueText("W");
  stepToBlinkHalf(true);
  int textAndCaret = darkPixels();
  stepToBlinkHalf(false);
  EXPECT_GT(darkPixels(), 50);  // the letter alone
  // Taking away the letter leaves exactly the caret measured in the empty field. This holds as
  // long as the caret stands clear of the letter and keeps its size.
  EXPECT_EQ(textAndCaret - darkPixels(), caretOnly);
  clickAt(20, 20);
  stepToBlinkHalf(true);
  int unfocused = darkPixels();
  stepToBlinkHalf(false);
  // Both halves of the second look alike once the focus is gone. They are compared with each other
  // and not with 0, as the letter is still there.
  EXPECT_EQ(darkPixels(), unfocused);  // no caret any more
}

// The limit holds for typing; a longer text set from code stays whole (and is drawn cut).
TEST_F(Clicks, ReturnEndsTheEditAndTheLimitCapsTypingNotTextSetFromCode) {
  auto* field = engine().find("Canvas/Name")->getComponent<eng::InputField>();
  clickAt(190, 110);
  driver.keyDown(eng::Key::Return);
  driver.step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(journal, (Lines{"edited"}));
  field->setText("Alexander");
  driver.step();
  EXPECT_EQ(field->text, "Alexander");
  clickAt(190, 110);
  // Drops the selection that came with the focus and puts the caret at the end. Without it the s
  // would replace the whole name instead of meeting the limit.
  driver.keyDown(eng::Key::Right);
  driver.step();
  engine().input().queueText("s");  // at the limit already: nothing more goes in
  driver.step();
  EXPECT_EQ(field->text, "Alexander");
  driver.keyDown(eng::Key::Backspace);
  driver.step();
  // Deleting works above the limit and takes one character, 9 down to 8, without cutting the text
  // to the typing limit.
  EXPECT_EQ(field->text, "Alexande");
}

TEST_F(Clicks, ABoundCallWhoseTargetWasDestroyedIsSkippedWithALine) {
  engine().destroy(engine().find("Calls"));
  // Gives the destruction a frame to take effect before the click. The button stays and still
  // holds its call, so the target has to be checked when the call runs.
  driver.step();
  clickAt(500, 360);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(engine().log().contains("Button \"Back\": the target of Note is gone"));
}

}  // namespace

namespace {

TEST(SdlText, TypedTextEventsReachTheInputAsTextOfTheNextFrame) {
  eng::Input input;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ä!");
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  // The result tells whether the event was text and has been queued; a key event is left alone and
  // returns false.
  EXPECT_TRUE(eng::queueSdlText(typed, input));
  EXPECT_FALSE(eng::queueSdlText(other, input));
  // Queued text becomes readable when a frame begins and lasts for that one frame. The second
  // beginFrame clears it, so text is not typed twice.
  input.beginFrame();
  EXPECT_EQ(input.typedText(), "ä!");
  input.beginFrame();
  EXPECT_EQ(input.typedText(), "");
}

}  // namespace

/*
 * Switches between three tip panels as the player presses, pulls and lets go. Start shows the tap
 * tip and fills in the texts; after that Update follows either the touches or the keyboard, mouse
 * and pad, depending on the platform. Both paths end in SetTutorialPanel, which sets all three
 * panels at once, so no tip is left over from the step before.
 */
#include "frontend/tutorial.h"

#include <cmath>

#include "frontend/tutorial_control_line.h"
#include "frontend/tutorial_texts.h"
#include "level/extra_keys.h"
#include "level/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// Both differences must exceed the limit. With a limit of 100, a move of 150 across and 20 up is
// not far, while 150 across and 120 up is.
bool farOnBothAxes(eng::Vec2 a, eng::Vec2 b) {
  return std::abs(a.x - b.x) > Tutorial::kReleaseDistance && std::abs(a.y - b.y) > Tutorial::kReleaseDistance;
}

void show(const eng::Ref<eng::GameObject>& panel, bool shown) {
  if (eng::GameObject* object = panel.get()) object->setActive(shown);
}

void write(const eng::Ref<eng::Text>& widget, const std::string& text) {
  if (eng::Text* t = widget.get()) t->setText(text);
}

}  // namespace

void Tutorial::Start() {
  // The extra key is read only here, so a key stored later takes effect when the component next
  // starts.
  hold_.setExtraKey(storedExtraKey(eng::Engine::current().prefs(), ExtraKeyRole::Shoot));
  SetTutorialPanel(true, false, false);
  ChangeAllTextsToCorrectLangugage();
  // The three panels lie in one place; the line goes under them.
  if (eng::GameObject* panel = tapPanel.get()) TutorialControlLine::addBelow(*panel);
}

void Tutorial::Update() {
  if (eng::Engine::current().input().isMobile())
    HandleTouchInput();
  else
    HandleKeyboardInput();
}

void Tutorial::ChangeAllTextsToCorrectLangugage() {
  const auto& tips = tutorial::firstLevelTipsFor(pref::read(eng::Engine::current().prefs(), pref::tutorials::Language));
  write(firstTutorialTip, tips[0]);
  write(secondTutorialTip, tips[1]);
  write(thirdTutorialTip, tips[2]);
}

void Tutorial::SetTutorialPanel(bool tap, bool power, bool finish) {
  show(tapPanel, tap);
  show(powerPanel, power);
  show(finishPanel, finish);
}

void Tutorial::HandleTouchInput() {
  eng::Input& input = eng::Engine::current().input();
  if (input.touchCount() == 0) return;
  const eng::Touch touch = input.getTouch(0);
  if (touch.phase == eng::TouchPhase::Began) {
    // The whole touch is copied, because the distance of later moves is measured from where the
    // finger landed.
    touchBegin = touch;
    SetTutorialPanel(false, true, false);
  }
  // Nothing in this path goes back to the power tip during a touch: once shown, the release tip
  // stays even if the finger returns to its starting point.
  if (touch.phase == eng::TouchPhase::Moved && farOnBothAxes(touchBegin.position, touch.position))
    SetTutorialPanel(false, false, true);
  if (touch.phase == eng::TouchPhase::Ended) SetTutorialPanel(true, false, false);
}

// W (or the extra shoot key), the left mouse button or the pad plays the finger, as they do
// for the shot control.
void Tutorial::HandleKeyboardInput() {
  eng::Input& input = eng::Engine::current().input();
  const HoldChange hold = hold_.update(input);
  // hold.began reports the start of a press; keyPressed keeps this branch running in the frames
  // after it, until the release below clears it.
  if (hold.began || keyPressed) {
    keyPressed = true;
    // The power tip is this frame's default and the distance check may replace it. Unlike with
    // touch, moving the pointer back near the creature therefore brings the power tip back.
    SetTutorialPanel(false, true, false);
    eng::Camera* camera = eng::Camera::main();
    eng::GameObject* creature = player.get();
    if (camera && creature) {
      const eng::Vec3 onScreen = camera->worldToScreenPoint(creature->transform().position());
      // The distance runs from the creature's place on the screen to the aim pointer, not from
      // where the press began. Both points have to be in screen pixels, hence the conversion
      // above.
      if (farOnBothAxes({onScreen.x, onScreen.y}, PlayerController::aimPointer(input, {onScreen.x, onScreen.y})))
        SetTutorialPanel(false, false, true);
    }
  }
  // Handled last, so that a press that begins and ends within one frame still finishes on the tap
  // tip.
  if (hold.released || hold.canceled) {
    keyPressed = false;
    SetTutorialPanel(true, false, false);
  }
}

ENG_KIND(Tutorial) {
  k.field("tapPanel", &Tutorial::tapPanel);
  k.field("powerPanel", &Tutorial::powerPanel);
  k.field("finishPanel", &Tutorial::finishPanel);
  k.field("player", &Tutorial::player);
  k.field("keyPressed", &Tutorial::keyPressed);
  k.field("firstTutorialTip", &Tutorial::firstTutorialTip);
  k.field("secondTutorialTip", &Tutorial::secondTutorialTip);
  k.field("thirdTutorialTip", &Tutorial::thirdTutorialTip);
  k.op("ChangeAllTextsToCorrectLangugage", &Tutorial::ChangeAllTextsToCorrectLangugage);
}

}  // namespace brindle

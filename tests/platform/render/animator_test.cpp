/*
 * Plays the clips of a fixture animator in a headless engine and checks what they do to an object:
 * its transform, sprite, child and the operations named by clip events. The fixture builds one
 * object wired to the animator, and the tests advance time through the driver, then read the
 * object, the probe component or the engine's log. Time moves only when the driver is stepped, so
 * expected values follow from the clip's own times. The last test needs no fixture object and
 * feeds missing or malformed clip data to the loader and the parser.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/render/sprite_renderer.h"

namespace {

// The fixture animator "Probe" has the states Slide (1 s, x 0 -> 4, opacity 1 -> 0.5,
// events Tick at 0 and 1, SetSpeed(2.5) at 0.5), Spin (looping, 360° a second, played at
// speed 2, Tick at 0.25 of each turn) and Blink (child Eye shown for the first half, the
// sprite's "_Fade" from 0.3 to 0.1, an event naming no operation).
class Animators : public ::testing::Test {
 protected:
  void SetUp() override { core_test::journal.clear(); }

  eng::Animator* make(bool enabled = true) {
    // The object stays inactive until its components, its child and the controller name are in
    // place, so the animator first wakes with everything its clips drive already there.
    object = engine.createObject("Lever");
    object->setActive(false);
    sprite = object->addComponent<eng::SpriteRenderer>();
    probe = object->addComponent<core_test::Probe>();
    eye = engine.createObject("Eye", object);
    auto* animator = object->addComponent<eng::Animator>();
    animator->controller = "Probe";
    animator->setEnabled(enabled);
    object->setActive(true);
    return animator;
  }
  int logged(const std::string& text) const {
    const auto& lines = engine.log().lines();
    // Counts lines that contain the text, not occurrences, so a message logged every frame shows
    // up as a count above one.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

  // The driver has to be declared before the engine reference, because members are initialised in
  // order and the reference is taken from it.
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
  eng::GameObject* object = nullptr;
  eng::GameObject* eye = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  core_test::Probe* probe = nullptr;
};

TEST_F(Animators, EnablingPlaysTheDefaultStateWhoseKeysMoveAndTintTheObject) {
  auto* animator = make();
  EXPECT_EQ(animator->currentState(), "Slide");
  // Halfway through the one-second Slide, x is 2 of 4 and opacity is 0.75, midway from 1 to 0.5.
  driver.stepSeconds(0.5);
  EXPECT_NEAR(object->transform().localPosition().x, 2, 0.05);
  EXPECT_NEAR(sprite->color.a, 0.75, 0.01);
  driver.stepSeconds(1);
  // A clip that does not loop holds its last pose.
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 4);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
}

TEST_F(Animators, EventsCallTheirOperationsOnceEachInTimeOrderWithTheirArgument) {
  make();
  // At 0.4 s only the Tick at 0 has fired; 0.2 s more passes the SetSpeed event at 0.5.
  driver.stepSeconds(0.4);
  EXPECT_EQ(probe->ticks, 1);
  EXPECT_EQ(probe->speed, 0);
  driver.stepSeconds(0.2);
  EXPECT_EQ(probe->speed, 2.5f);
  driver.stepSeconds(2);
  EXPECT_EQ(probe->ticks, 2);  // the end event fires once, not every frame after
}

TEST_F(Animators, ALoopingStateWrapsAndFiresItsEventEveryCycleAtItsOwnSpeed) {
  auto* animator = make();
  // Spin replaces Slide before any step has run, so Slide's Tick at 0 is not in the count below.
  animator->play("Spin");
  driver.stepSeconds(1.0);  // two turns at speed 2
  EXPECT_EQ(probe->ticks, 2);
  driver.stepSeconds(0.125);
  // The extra 0.125 s is 0.25 s of clip at speed 2, a quarter turn; fmod drops whole turns in case
  // the angle is not wrapped.
  EXPECT_NEAR(std::fmod(object->transform().localRotation(), 360.0f), 90, 7);
}

TEST_F(Animators, AnUnknownStateLogsOneLineAndChangesNothing) {
  auto* animator = make();
  driver.stepSeconds(0.25);
  float x = object->transform().localPosition().x;
  animator->play("NoSuchState");
  EXPECT_EQ(logged("no state \"NoSuchState\""), 1);
  EXPECT_EQ(animator->currentState(), "Slide");
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, x);
  // The operation called by name must reach the same play, and the failed request before it must
  // not block a later valid one.
  EXPECT_TRUE(engine.callOperation(*animator, "Play", std::string("Spin")));
  EXPECT_EQ(animator->currentState(), "Spin");
}

TEST_F(Animators, ADisabledAnimatorStandsStillAndEnablingItStartsTheDefaultStateAgain) {
  auto* animator = make(false);
  driver.stepSeconds(0.5);
  EXPECT_EQ(animator->currentState(), "");
  EXPECT_EQ(object->transform().localPosition().x, 0);
  animator->setEnabled(true);
  driver.stepSeconds(0.5);
  animator->setEnabled(false);
  float x = object->transform().localPosition().x;
  driver.stepSeconds(0.3);
  EXPECT_EQ(object->transform().localPosition().x, x);
  animator->setEnabled(true);
  EXPECT_EQ(animator->currentState(), "Slide");
  // No step runs between enabling and this check, so enabling itself must apply the first pose of
  // the default state.
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 0);
}

TEST_F(Animators, KeysShowAndHideChildrenAndSetMaterialFloatsAndAMissingOperationIsLogged) {
  auto* animator = make();
  animator->play("Blink");
  driver.stepSeconds(0.2);
  EXPECT_TRUE(eye->activeSelf());
  // After 0.2 s the fade has gone a fifth of the way from 0.3 to 0.1, which is 0.26.
  EXPECT_NEAR(sprite->material().getFloat("_Fade"), 0.26f, 0.01f);
  EXPECT_EQ(object->transform().localScale().y, 2);
  driver.stepSeconds(0.5);
  EXPECT_FALSE(eye->activeSelf());
  EXPECT_EQ(logged("no component has the operation \"NoSuchOperation\""), 1);
}

TEST(AnimatorFiles, AMissingOrBrokenAnimatorFileIsLoggedAndItsStatesAreUnknown) {
  eng::HeadlessDriver driver{core_test::quietConfig()};
  auto* o = driver.engine().createObject("Lonely");
  o->setActive(false);
  auto* animator = o->addComponent<eng::Animator>();
  animator->controller = "NoSuchAnimator";
  o->setActive(true);
  animator->play("Slide");
  EXPECT_EQ(animator->currentState(), "");
  EXPECT_GE(driver.engine().log().lines().size(), 2u);

  struct Case {
    const char* json;
    const char* error;
  };
  // Each text breaks one rule, and the message must contain the word that points to it. The
  // misspelt "lenght" is itself the input: an unknown key has to fail the parse, not be ignored.
  for (Case c : {Case{R"({"length": 1, "curves": [{"property": "colour", "keys": [[0, 1]]}]})", "colour"},
                 Case{R"({"length": 1, "events": [{"time": 0}]})", "operation"}, Case{R"({"length": -1})", "negative"},
                 Case{R"({"lenght": 1})", "lenght"}}) {
    const eng::Result<eng::AnimationClip> clip = eng::parseAnimationClip(eng::Json::parse(c.json));
    EXPECT_FALSE(clip) << c.json;
    EXPECT_NE(clip.message().find(c.error), std::string::npos) << c.json << " -> " << clip.message();
  }
}

}  // namespace

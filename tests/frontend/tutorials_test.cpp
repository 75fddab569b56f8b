// The tutorials of the first three levels: their tips by language, the first level's tip
// that follows the hand (touch and the W key), and the overlay never standing in the way of
// the level's buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/tutorial.h"
#include "frontend/tutorial_control_line.h"
#include "frontend/tutorial_level_3.h"
#include "frontend/tutorial_level_two.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/scene_file.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "screen_test_support.h"

namespace {

using brindle::Tutorial;
using level_test::GameRun;

// Checks the tips of the first three levels against a table of texts, then drives the first
// level's three panels by touch and by keyboard. The expected panel depends on how far the hand
// has moved on each axis, and the two ways of playing differ: a touch keeps the furthest tip
// reached until it is lifted, while the keyboard chooses again every frame. The last tests make
// sure that the overlay never blocks the level's buttons and that it goes away on a win. One run
// serves a whole test, so fingers and keys have to be released before the next pass.
struct TipRow {
  int language;
  std::array<std::string, 3> first;
  std::string second, third;
};

const TipRow kTipRows[] = {
    {10,
     {"1. Tap the screen.", "2. Move the finger for more power.", "3. Release your finger and reach the portal."},
     "Move the finger back to the first tap, to cancel the shot.",
     "If you need too many attempts, you  lose  leaves."},
    {14,
     {"1. Touchez sur l'écran.", "2. Déplacez le doigt pour plus de puissance.",
      "3. Relâchez votre doigt et atteignez le portail."},
     "Ramenez le doigt sur la première touche, pour annuler le tir.",
     "Si vous avez besoin de trop d'essais, vous perdez des feuilles."},
    {15,
     {"1. Tippe auf den Bildschirm.", "2. Bewegen den Finger für mehr Kraft.",
      "3. Lass den Finger los und erreiche das Portal."},
     "Bewege den Finger auf die erste Berührung zurück, um den Schuss abzubrechen.",
     "Bei zu vielen Versuchen, verlierst du Blätter."},
    {21,
     {"1. Toccare lo schermo.", "2. Spostare il dito per ottenere maggiore potenza.",
      "3. Rilasciate il dito e raggiungete il portale."},
     "Spostare il dito indietro al primo tocco, per annullare lo scatto.",
     "Se sono necessari troppi tentativi, si perdono le foglie."},
    {28,
     {"1. Toque na tela.", "2. Mova o dedo para mais poder.", "3. Solte o dedo e alcance o portal."},
     "Mova o dedo de volta para o primeiro toque, para cancelar a foto.",
     "Se você precisar de muitas tentativas, você perde folhas."},
    {34,
     {"1. Toca la pantalla.", "2. Mueve el dedo para obtener más potencia.", "3. Suelta el dedo y llega al portal."},
     "Mueve el dedo hacia atrás, al primer toque, para cancelar el disparo.",
     "Si necesitas demasiados intentos, pierdes hojas."},
};
// Not the same as the row for 10: the first tip has no full stop, the second says "to first tap",
// and the third ends in two. The texts are compared exactly, so the two sets cannot be merged.
const TipRow kFallback{
    0,
    {"1. Tap the screen", "2. Move the finger for more power.", "3. Release your finger and reach the portal."},
    "Move the finger back to first tap, to cancel the shot.",
    "If you need too many attempts, you  lose  leaves.."};

class Tutorials : public ::testing::Test {
 protected:
  GameRun run;
  eng::Engine& engine() { return run.engine(); }

  std::string tip(const char* path) { return engine().find(path)->getComponent<eng::Text>()->text; }
  // Which of the first level's panels shows: 1 tap, 2 power, 3 release; 0 when not exactly one.
  int shownTip() {
    const char* panels[] = {"Tutorial/TapPanel", "Tutorial/PowerPanel", "Tutorial/FinishPanel"};
    int shown = 0, count = 0;
    for (int k = 0; k < 3; ++k)
      if (engine().find(panels[k])) shown = k + 1, ++count;
    return count == 1 ? shown : 0;
  }
  void openFirstLevel(bool touch) {
    engine().input().setMobile(touch);
    run.load("Level_1");
    ASSERT_NE(run.driver().get<Tutorial>(), nullptr);
  }
  eng::Vec2 creatureOnScreen() {
    eng::Vec3 p = eng::Camera::main()->worldToScreenPoint(engine().find("Creature")->transform().position());
    return {p.x, p.y};
  }
};

TEST_F(Tutorials, EachLevelWritesItsTipsInTheLanguageOnce) {
  auto rows = std::vector<TipRow>(std::begin(kTipRows), std::end(kTipRows));
  // Numbers without texts of their own share the fallback, which makes nine rows with the six
  // above.
  for (int other : {42, 0, 7}) rows.push_back({other, kFallback.first, kFallback.second, kFallback.third});
  for (const TipRow& row : rows) {
    SCOPED_TRACE(row.language);
    engine().prefs().setInt("Language", row.language);
    run.load("Level_1");
    EXPECT_EQ(tip("Tutorial/TapPanel/Tip"), row.first[0]);
    // The hidden panels' texts are written too, so each tip is ready when its panel shows.
    auto* tutorial = run.driver().get<Tutorial>();
    EXPECT_EQ(tutorial->secondTutorialTip->text, row.first[1]);
    EXPECT_EQ(tutorial->thirdTutorialTip->text, row.first[2]);
    run.load("Level_2");
    EXPECT_NE(run.driver().get<brindle::Tutorial_Level_Two>(), nullptr);
    EXPECT_EQ(tip("Tutorial/TipPanel/Tip"), row.second);
    run.load("Level_3");
    EXPECT_NE(run.driver().get<brindle::Tutorial_Level_3>(), nullptr);
    EXPECT_EQ(tip("Tutorial/TipPanel/Tip"), row.third);
  }
  // Without a language chosen the tips are English.
  engine().prefs().deleteKey("Language");
  // No stored number is not the same as an unknown one: it gives the texts of 10, not the
  // fallback.
  run.load("Level_3");
  EXPECT_EQ(tip("Tutorial/TipPanel/Tip"), kTipRows[0].third);
}

TEST_F(Tutorials, ATouchShowsThePowerTipAndOnlyAPullOnBothAxesTheReleaseTip) {
  struct Swipe {
    const char* what;
    eng::Vec2 by;
    int tipWhileHeld;
  };
  const Swipe swipes[] = {
      {"150 straight down", {0, -150}, 2},     {"150 down and 120 left", {-120, -150}, 3},
      {"120 right and 120 up", {120, 120}, 3}, {"150 left alone", {-150, 0}, 2},
      {"exactly 100 on both", {100, -100}, 2}, {"101 on both", {101, -101}, 3},
  };
  openFirstLevel(true);
  EXPECT_EQ(shownTip(), 1);
  const eng::Vec2 start{700, 400};
  for (const Swipe& s : swipes) {
    SCOPED_TRACE(s.what);
    run.driver().touchDown(start);
    run.driver().step();
    EXPECT_EQ(shownTip(), 2);
    // In steps, as a finger moves.
    for (int k = 1; k <= 3; ++k) {
      run.driver().touchMove(
          {start.x + s.by.x * static_cast<float>(k) / 3, start.y + s.by.y * static_cast<float>(k) / 3});
      run.driver().step();
    }
    EXPECT_EQ(shownTip(), s.tipWhileHeld);
    // Coming back keeps the tip until the finger is lifted.
    run.driver().touchMove(start);
    run.driver().step();
    EXPECT_EQ(shownTip(), s.tipWhileHeld);
    run.driver().touchUp(start);
    run.driver().step();
    EXPECT_EQ(shownTip(), 1);
    // Let the creature land before the next try.
    run.driver().stepSeconds(7);
  }
}

TEST_F(Tutorials, WithTheKeyboardWShowsThePowerTipAndThePointerFarFromTheCreatureTheReleaseTip) {
  openFirstLevel(false);
  // Taken once, before W goes down, and used as the origin for every offset below.
  const eng::Vec2 creature = creatureOnScreen();
  // The pointer starts on the creature, so the distance is zero when W goes down and only the
  // power tip can follow.
  run.driver().pointer(creature);
  run.driver().step();
  EXPECT_EQ(shownTip(), 1);
  run.driver().keyDown(eng::Key::W);
  run.driver().step();
  EXPECT_EQ(shownTip(), 2);
  struct Aim {
    eng::Vec2 by;
    int tip;
  };
  // Chosen afresh every frame while W is held.
  for (Aim a : {Aim{{120, 120}, 3}, Aim{{120, 50}, 2}, Aim{{-130, -110}, 3}, Aim{{0, 0}, 2}, Aim{{120, 120}, 3}}) {
    run.driver().pointer({creature.x + a.by.x, creature.y + a.by.y});
    run.driver().step();
    EXPECT_EQ(shownTip(), a.tip) << a.by.x << ", " << a.by.y;
  }
  EXPECT_TRUE(run.driver().get<Tutorial>()->keyPressed);
  run.driver().keyUp(eng::Key::W);
  run.driver().step();
  EXPECT_EQ(shownTip(), 1);
  EXPECT_FALSE(run.driver().get<Tutorial>()->keyPressed);
  // A key that goes down and up in one frame ends on the tap tip.
  run.driver().keyDown(eng::Key::W);
  run.driver().keyUp(eng::Key::W);
  run.driver().step();
  EXPECT_EQ(shownTip(), 1);
}

// The tips lie over the level; the restart and home buttons beside them still take every
// click and touch, and the overlay's panels take none.
TEST_F(Tutorials, TheRestartAndHomeButtonsWorkWithEveryTipShown) {
  struct Case {
    const char* level;
    bool touch;
    int tip;  // first level: the panel shown; 0 for the one-tip levels
  };
  for (Case c : {Case{"Level_1", false, 1}, Case{"Level_1", false, 2}, Case{"Level_1", false, 3},
                 Case{"Level_1", true, 1}, Case{"Level_2", false, 0}, Case{"Level_3", true, 0}}) {
    SCOPED_TRACE(std::string(c.level) + (c.touch ? " touch" : " pointer") + " tip " + std::to_string(c.tip));
    engine().input().setMobile(c.touch);
    run.load(c.level);
    if (c.tip >= 2) {
      const eng::Vec2 creature = creatureOnScreen();
      run.driver().pointer({creature.x + (c.tip == 3 ? 200.f : 0.f), creature.y + (c.tip == 3 ? 200.f : 0.f)});
      run.driver().keyDown(eng::Key::W);
      run.driver().step();
      ASSERT_EQ(shownTip(), c.tip);
    }
    // Nothing of the overlay takes clicks: even laid right over the buttons, the shown tip
    // lets them through.
    eng::GameObject* overlay = engine().findWithTag("Tutorial");
    ASSERT_NE(overlay, nullptr);
    for (eng::Graphic* graphic : overlay->getComponentsInChildren<eng::Graphic>(true))
      EXPECT_FALSE(graphic->raycastTarget) << eng::objectPath(graphic->gameObject());
    for (eng::GameObject* panel : overlay->transform().children()) {
      if (!panel->activeInHierarchy()) continue;
      auto* rect = panel->getComponent<eng::RectTransform>();
      rect->anchorMin = rect->anchorMax = {0, 1};
      panel->transform().setLocalPosition({145, -80, 0});
    }
    for (const char* button : {"LevelHud/Buttons/RestartButton", "LevelHud/Buttons/HomeButton"}) {
      const eng::Vec2 centre = screen_test::centreOf(engine(), *engine().find(button));
      const eng::UiRect over =
          eng::placementOf(*overlay->transform().children()[static_cast<std::size_t>(c.tip >= 2 ? c.tip - 1 : 0)],
                           engine().screenWidth(), engine().screenHeight())
              ->screen();
      ASSERT_TRUE(over.contains(centre)) << button;
    }
    auto* controller = run.driver().get<brindle::PlayerController>();
    controller->shoots = 2;
    if (c.touch) {
      const eng::Vec2 at = screen_test::centreOf(engine(), *engine().find("LevelHud/Buttons/RestartButton"));
      run.driver().touchDown(at);
      run.driver().step();
      run.driver().touchUp(at);
      run.driver().step();
    } else {
      screen_test::press(run, "LevelHud/Buttons/RestartButton");
    }
    run.driver().step();
    ASSERT_EQ(engine().activeSceneName(), c.level);
    EXPECT_EQ(run.driver().get<brindle::PlayerController>()->shoots, 0);
    if (c.level == std::string("Level_1")) {
      EXPECT_EQ(shownTip(), 1);
    }
    screen_test::press(run, "LevelHud/Buttons/HomeButton");
    run.driver().step();
    EXPECT_EQ(engine().activeSceneName(), "LevelSelect");
    run.driver().keyUp(eng::Key::W);
    run.driver().step();
  }
}

TEST_F(Tutorials, TheWinHidesTheOverlay) {
  for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
    run.load(level);
    // Makes sure the overlay was there at first, so that finding none afterwards means it was
    // hidden.
    ASSERT_NE(engine().findWithTag("Tutorial"), nullptr) << level;
    // Calls the step that clears the screen on a win directly, so no shot has to reach the portal.
    run.driver().get<brindle::PlayerCollider>()->SetButtonsInactive();
    run.driver().step();
    EXPECT_EQ(engine().findWithTag("Tutorial"), nullptr) << level;
  }
}

// Under the tips of levels 1 to 3, a line of the game's own names the controls of the
// device used last: the mouse and W on a computer, nothing for a touch screen.
TEST_F(Tutorials, ALineUnderTheTipsNamesTheComputersControlsInTheLanguage) {
  const std::string english =
      "Mouse: point to aim, hold the left button or W for power, release to shoot, right-click to cancel.";
  struct Row {
    int language;
    std::string starts;
  };
  const Row rows[] = {{10, english},       {14, "Souris : visez"}, {15, "Maus: mit dem Zeiger"},
                      {21, "Mouse: mira"}, {28, "Mouse: mire"},    {34, "Ratón: apunta"},
                      {42, english}};
  for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(level) + " language " + std::to_string(row.language));
      engine().prefs().setInt("Language", row.language);
      engine().input().setMobile(false);
      run.load(level);
      auto* line = run.driver().get<brindle::TutorialControlLine>();
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->shownText().rfind(row.starts, 0), 0u) << line->shownText();
      eng::GameObject* text = engine().find("Tutorial/ControlLine/Panel/Text");
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->getComponent<eng::Text>()->text, line->shownText());
    }
  }
  // Every language names W and the right-click's cancel in its own words.
  for (int language : {10, 14, 15, 21, 28, 34}) {
    engine().prefs().setInt("Language", language);
    run.load("Level_2");
    const std::string shown = run.driver().get<brindle::TutorialControlLine>()->shownText();
    EXPECT_NE(shown.find(" W "), std::string::npos) << language;
    EXPECT_TRUE(shown.find("clic") != std::string::npos || shown.find("klick") != std::string::npos ||
                shown.find("click") != std::string::npos || shown.find("clique") != std::string::npos)
        << language;
  }
}

TEST_F(Tutorials, TheLineFollowsTheDeviceAndShowsNothingOnAPhone) {
  engine().prefs().setInt("Language", 10);
  openFirstLevel(true);
  auto* line = run.driver().get<brindle::TutorialControlLine>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->shownText(), "");
  EXPECT_EQ(engine().find("Tutorial/ControlLine/Panel"), nullptr);
  // A computer shows the line until a touch screen is used, and again after the mouse moves.
  openFirstLevel(false);
  line = run.driver().get<brindle::TutorialControlLine>();
  EXPECT_NE(engine().find("Tutorial/ControlLine/Panel"), nullptr);
  run.driver().touchDown({400, 300});
  run.driver().step();
  EXPECT_EQ(line->shownText(), "");
  EXPECT_EQ(engine().find("Tutorial/ControlLine/Panel"), nullptr);
  run.driver().touchUp({400, 300});
  run.driver().step();
  EXPECT_EQ(line->shownText(), "");
  run.driver().pointer({420, 320});
  run.driver().step();
  EXPECT_NE(line->shownText(), "");
  EXPECT_NE(engine().find("Tutorial/ControlLine/Panel"), nullptr);
}

// A pad names its own buttons, in every language; the mouse or a key takes the line back.
TEST_F(Tutorials, APadUsedLastNamesThePadsButtons) {
  struct Row {
    int language;
    std::string starts;
  };
  const Row rows[] = {
      {10, "Pad: left stick to aim, hold A or the right trigger for power, release to shoot, B to go back."},
      {14, "Manette : "},
      {15, "Gamepad: "},
      {21, "Controller: "},
      {28, "Controle: "},
      {34, "Mando: "}};
  for (const Row& row : rows) {
    engine().prefs().setInt("Language", row.language);
    openFirstLevel(false);
    auto* line = run.driver().get<brindle::TutorialControlLine>();
    engine().input().queuePadButton(eng::PadButton::South, true);
    run.driver().step();
    EXPECT_EQ(line->shownText().rfind(row.starts, 0), 0u) << line->shownText();
    run.driver().pointer({420 + static_cast<float>(row.language), 320});
    run.driver().step();
    EXPECT_EQ(line->shownText().rfind(row.starts, 0), std::string::npos) << "the mouse again: " << line->shownText();
    engine().input().queuePadButton(eng::PadButton::South, false);
  }
}

// With a pad, A plays the finger and the stick's direction the pull that shows the last tip.
TEST_F(Tutorials, WithAPadAShowsThePowerTipAndTheStickPushedAsideTheReleaseTip) {
  openFirstLevel(false);
  engine().input().queuePadStick({0, 1});  // straight up: not far aside on both axes
  run.driver().step();
  engine().input().queuePadButton(eng::PadButton::South, true);
  run.driver().step();
  EXPECT_EQ(shownTip(), 2);
  engine().input().queuePadStick({0.7f, 0.7f});
  run.driver().step(2);
  EXPECT_EQ(shownTip(), 3);
  engine().input().queuePadButton(eng::PadButton::South, false);
  run.driver().step();
  EXPECT_EQ(shownTip(), 1);
}

// Laid out under the tip, on the screen, clear of the level's buttons and leaves, with
// every word inside its line, at the three screen shapes.
TEST(TutorialControlLineLayout, TheLineSitsUnderTheTipAndItsTextFitsOnEveryScreen) {
  screen_test::TextMeasure measure;
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    for (int language : {10, 14, 15, 21, 28, 34}) {
      for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        const std::string where = std::string(level) + " " + std::to_string(w) + "x" + std::to_string(h) +
                                  " language " + std::to_string(language);
        SCOPED_TRACE(where);
        GameRun run(w, h);
        run.engine().prefs().setInt("Language", language);
        run.load(level);
        eng::GameObject* line = run.engine().find("Tutorial/ControlLine/Panel");
        ASSERT_NE(line, nullptr);
        const eng::UiRect lineRect = eng::placementOf(*line, w, h)->screen();
        eng::GameObject* tipPanel = run.engine().findWithTag("Tutorial")->transform().children()[0];
        const eng::UiRect tipRect = eng::placementOf(*tipPanel, w, h)->screen();
        EXPECT_LE(lineRect.y + lineRect.height, tipRect.y + 0.5f);  // y up: the line's top under the tip's bottom
        EXPECT_GT(lineRect.y + lineRect.height, tipRect.y - 0.05f * static_cast<float>(h));
        EXPECT_GE(lineRect.x, 0);
        EXPECT_LE(lineRect.x + lineRect.width, static_cast<float>(w));
        auto apart = [&](const eng::UiRect& r) {
          return r.x + r.width <= lineRect.x || lineRect.x + lineRect.width <= r.x || r.y + r.height <= lineRect.y ||
                 lineRect.y + lineRect.height <= r.y;
        };
        for (const char* other : {"LevelHud/Buttons/RestartButton", "LevelHud/Buttons/HomeButton"})
          EXPECT_TRUE(apart(eng::placementOf(*run.engine().find(other), w, h)->screen())) << other;
        // The leaves are drawn in the world, at the top right of the view.
        for (const char* leaf : {"LevelHud/Stars/Star1", "LevelHud/Stars/Star2", "LevelHud/Stars/Star3"}) {
          const eng::Bounds b = run.engine().find(leaf)->getComponent<eng::SpriteRenderer>()->bounds();
          const eng::Vec3 lo = eng::Camera::main()->worldToScreenPoint(b.min());
          const eng::Vec3 hi = eng::Camera::main()->worldToScreenPoint(b.max());
          EXPECT_TRUE(apart({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y})) << leaf;
        }
        measure.expectTextsFit(run.engine(), where);
        // And with the pad's wording, once a pad is used.
        run.engine().input().queuePadButton(eng::PadButton::East, false);
        run.engine().input().queuePadStick({0.9f, 0});
        run.driver().step();
        ASSERT_EQ(run.engine().input().lastDevice(), eng::InputDevice::Pad);
        measure.expectTextsFit(run.engine(), where + " with a pad");
      }
    }
  }
}

}  // namespace

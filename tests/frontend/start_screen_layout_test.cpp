/*
 * Measures every page of the start screen at three screen shapes in seven languages and reports
 * whatever leaves the screen, outgrows its rectangle or collides. The test opens the pages one
 * after another with presses, and each time expectReadsWell walks the canvases, gathers the shown
 * texts and the reachable controls, and compares them in pairs. Text sizes come from a
 * DevicePainter on an offscreen device, so no window is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/option.h"
#include "frontend/show_fps.h"
#include "platform/core/scene_file.h"
#include "platform/render/render_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/device_painter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/user_interface.h"
#include "start_screen_support.h"

namespace {

using start_screen_test::settledLanguage;
using start_screen_test::StartScreenRun;

bool inside(const eng::UiRect& inner, const eng::UiRect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string describe(const eng::UiRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// Strict on all sides, so neighbours that share an edge do not count as overlapping.
bool overlaps(const eng::UiRect& p, const eng::UiRect& q) {
  return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// Climbs the parents starting from the object itself, so an object is within itself too.
bool isWithin(const eng::GameObject& object, const eng::GameObject& ancestor) {
  for (const eng::GameObject* o = &object; o; o = o->transform().parent())
    if (o == &ancestor) return true;
  return false;
}

// What is kept of a walked object for the comparisons in pairs. The object belongs to the engine
// and is only pointed to, which holds for the length of one check.
struct Shown {
  std::string name;
  eng::UiRect rect;
  const eng::GameObject* object;
};

// Everything shown lies on the screen; every text fits its rectangle on one line, its
// outline included; no control that can be pressed overlaps another, and no text overlaps
// another text or a control it does not belong to. A page's dimmed cover hides all below it.
void expectReadsWell(eng::Engine& engine, eng::DevicePainter& painter, const std::string& page) {
  const int w = engine.screenWidth(), h = engine.screenHeight();
  const eng::UiRect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  auto& ui = engine.extension<eng::UserInterface>();
  std::vector<Shown> pressable, texts;
  // Draw order matters here, because a cover can only hide what was visited before it.
  for (eng::Canvas* canvas : eng::canvasesInDrawOrder(engine)) {
    eng::walkCanvas(*canvas, w, h, [&](eng::GameObject& object, const eng::UiPlacement& placement) {
      const auto* graphic = object.getComponent<eng::Graphic>();
      if (!graphic || !graphic->enabled()) return;
      const eng::UiRect r = placement.screen();
      const std::string name = eng::objectPath(object) + " on the " + page;
      EXPECT_TRUE(inside(r, screen)) << name << " at " << describe(r);
      // The cover hides the texts gathered so far, so they are dropped and later ones are compared
      // only among themselves. Controls need no such step, as the hit test below already leaves
      // out covered ones.
      if (object.name == "Dim") texts.clear();
      if (auto* text = object.getComponent<eng::Text>(); text && !text->text.empty()) {
        const int px = text->pixelSize(placement.pixelsPerUnit());
        const eng::Vec2 size = painter.measureText(text->fontFile(), px, text->text);
        // The outline adds its width on both sides, hence the factor of two: 2 units at 1.5 pixels
        // per unit make 6 pixels.
        const float rim = text->outlineWidth > 0 ? 2 * text->outlineWidth * placement.pixelsPerUnit() : 0;
        EXPECT_GT(size.x, 0) << name;
        EXPECT_LE(size.x + rim, r.width + 0.5f) << name << " \"" << text->text << "\"";
        EXPECT_LE(size.y + rim, r.height + 0.5f) << name << " \"" << text->text << "\"";
        texts.push_back({name, r, &object});
      }
      if (auto* control = object.getComponent<eng::Selectable>()) {
        const eng::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        // A control counts only if a click on its centre would reach it, which leaves out those
        // lying under another page.
        if (ui.controlAt(centre) == control) pressable.push_back({name, r, &object});
      }
    });
  }
  for (std::size_t a = 0; a < pressable.size(); ++a)
    for (std::size_t b = a + 1; b < pressable.size(); ++b)
      EXPECT_FALSE(overlaps(pressable[a].rect, pressable[b].rect)) << pressable[a].name << " and " << pressable[b].name;
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = a + 1; b < texts.size(); ++b)
      EXPECT_FALSE(overlaps(texts[a].rect, texts[b].rect)) << texts[a].name << " and " << texts[b].name;
    for (const Shown& control : pressable) {
      // A button's own caption lies on the button by design, so only foreign controls are
      // compared.
      if (isWithin(*texts[a].object, *control.object)) continue;
      EXPECT_FALSE(overlaps(texts[a].rect, control.rect)) << texts[a].name << " over " << control.name;
    }
  }
  // An empty list would let the overlap checks pass without comparing anything.
  EXPECT_FALSE(pressable.empty()) << page;
}

struct Screen {
  int width, height;
};

TEST(StartScreenLayout, EveryPageReadsWellInEveryLanguageAtFourByThreeSixteenByNineAndNineteenAndAHalfByNine) {
  for (Screen s : {Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}}) {
    // One device and painter per screen size serve all seven languages; the result is checked
    // before the device is moved out of it.
    eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(s.width, s.height);
    ASSERT_TRUE(made) << made.message();
    auto device = std::move(made).value();
    eng::DevicePainter painter(*device, std::string(BRINDLE_SOURCE_ASSETS) + "/sprites");
    for (int language : {10, 14, 15, 21, 28, 34, 42}) {
      const std::string where =
          std::to_string(s.width) + "x" + std::to_string(s.height) + " in " + std::to_string(language);
      SCOPED_TRACE(where);
      StartScreenRun run;
      run.start(settledLanguage(language), s.width, s.height);
      // The toast starts hidden and the saved time empty, and empty texts are not measured, so
      // both are filled to bring them into the check.
      run.option().ToastMessage("Request Fail");
      run.option().savedTime->text = "12/24/2026 11:59:59 PM";
      // The frame-rate display in its corner, as --fps shows it.
      auto* fps = run.driver().get<brindle::ShowFps>();
      ASSERT_NE(fps, nullptr);
      fps->canvas->setEnabled(true);
      // Four digits, to test the corner with a wide number.
      fps->_fpsText->text = "FPS: 1000";
      expectReadsWell(run.engine(), painter, "start page");
      run.openOptions();
      run.option().GooglePlayLoginButton(true);  // "Log Out", the longer label
      expectReadsWell(run.engine(), painter, "options page");
      run.press("Options/Panel/LanguageButton");
      expectReadsWell(run.engine(), painter, "language page");
      // The colour button is on the options panel, so the language page has to be closed first.
      run.press("Options/LanguagePage/BackButton");
      run.press("Options/Panel/ColorButton");
      expectReadsWell(run.engine(), painter, "colour page");
    }
  }
}

}  // namespace

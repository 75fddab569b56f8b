#pragma once
// Pressing a screen's controls where the player would, and checking that every text of a
// screen is drawn inside its rectangle and the screen, with the fonts the game draws with.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "level/level_test_support.h"
#include "platform/core/scene_file.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace screen_test {

// The centre of an object of the canvases on the screen.
inline eng::Vec2 centreOf(eng::Engine& engine, const eng::GameObject& object) {
  auto placement = eng::placementOf(object, engine.screenWidth(), engine.screenHeight());
  EXPECT_TRUE(placement.has_value()) << object.name;
  const eng::UiRect r = placement ? placement->screen() : eng::UiRect{};
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A click on the object at `path`, then one frame.
inline void press(level_test::GameRun& run, std::string_view path) {
  eng::GameObject* control = run.engine().find(path);
  ASSERT_NE(control, nullptr) << path;
  run.driver().click(centreOf(run.engine(), *control));
  run.driver().step();
}

// Measures texts as the game lays them out: wrapped at the rectangle's width, in the text's
// own font at its pixel size.
class TextMeasure {
 public:
  TextMeasure() { ready_ = TTF_Init() == 0; }
  ~TextMeasure() {
    if (ready_) TTF_Quit();
  }
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Every shown text of the running screen lies inside its rectangle, which lies inside the
  // screen; no word is wider than its line.
  void expectTextsFit(eng::Engine& engine, const std::string& where) {
    ASSERT_TRUE(ready_) << TTF_GetError();
    const int w = engine.screenWidth(), h = engine.screenHeight();
    int texts = 0;
    for (eng::Canvas* canvas : eng::canvasesInDrawOrder(engine))
      eng::walkCanvas(*canvas, w, h, [&](eng::GameObject& object, const eng::UiPlacement& placement) {
        const auto* text = object.getComponent<eng::Text>();
        if (!text || !text->enabled() || text->text.empty()) return;
        ++texts;
        expectFits(*text, placement, w, h, where + " " + eng::objectPath(object));
      });
    EXPECT_GT(texts, 0) << where;
  }

 private:
  void expectFits(const eng::Text& text, const eng::UiPlacement& placement, int screenWidth, int screenHeight,
                  const std::string& where) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const eng::UiRect r = placement.screen();
    EXPECT_GE(r.x, 0) << where;
    EXPECT_GE(r.y, 0) << where;
    EXPECT_LE(r.x + r.width, w + 0.5f) << where;
    EXPECT_LE(r.y + r.height, h + 0.5f) << where;
    TTF_Font* font = TTF_OpenFont(text.fontFile().c_str(), text.pixelSize(placement.pixelsPerUnit()));
    ASSERT_NE(font, nullptr) << where << ": " << TTF_GetError();
    const int wrap = static_cast<int>(std::floor(r.width));
    const int rim = text.outlineWidth > 0
                        ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * placement.pixelsPerUnit())))
                        : 0;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
    ASSERT_NE(drawn, nullptr) << where;
    // Lines wrap at the rectangle's width, so only the letters are held to it across; the
    // outline may lie over the edge by its width, and must stay on the screen.
    EXPECT_LE(static_cast<float>(drawn->w), r.width + 0.5f) << where << ": \"" << text.text << "\"";
    EXPECT_LE(static_cast<float>(drawn->h + 2 * rim), r.height + 0.5f) << where << ": \"" << text.text << "\"";
    EXPECT_GE(r.x - static_cast<float>(rim), 0) << where;
    EXPECT_LE(r.x + r.width + static_cast<float>(rim), w + 0.5f) << where;
    SDL_FreeSurface(drawn);
    std::istringstream words(text.text);
    for (std::string word; words >> word;) {
      int ww = 0, wh = 0;
      TTF_SizeUTF8(font, word.c_str(), &ww, &wh);
      EXPECT_LE(ww, wrap) << where << ": the word \"" << word << "\" is wider than its line";
    }
    TTF_CloseFont(font);
  }

  bool ready_ = false;
};

struct ScreenSize {
  int width, height;
};
inline constexpr ScreenSize kScreenSizes[] = {{1024, 768}, {1280, 720}, {2340, 1080}};

// The language numbers with a row of their own, and two without.
inline constexpr int kLanguages[] = {10, 14, 15, 21, 28, 34, 42, 0};

}  // namespace screen_test

#pragma once
// The game's own start screen on the headless engine, with a data folder that survives
// restarts, the device language pinned through LANG, and presses on its real controls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../support/scoped_environment.h"
#include "../support/temp_dir.h"
#include "frontend/option.h"
#include "level/level_test_support.h"
#include "platform/core/headless_driver.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_tree.h"
#include "support/succeeded.h"

namespace start_screen_test {

class StartScreenRun {
 public:
  // The device language comes from LANG alone here; no installed locale is needed.
  explicit StartScreenRun(const char* lang = "en_US.UTF-8")
      : lcAll_("LC_ALL", nullptr), lcMessages_("LC_MESSAGES", nullptr), lang_("LANG", lang) {}

  // A new run of the game on the same data folder, up to the start screen's first frame.
  // `before` runs once the scene is loaded and before any of its components starts.
  template <class Before>
  void start(Before before, int width = 1280, int height = 720) {
    driver_.reset();
    driver_ = std::make_unique<eng::HeadlessDriver>(level_test::gameConfig(dir_.path(), width, height));
    ASSERT_TRUE(testing_support::succeeded(driver_->loadScene("StartScreen")));
    before(engine());
    driver_->step();
    option_ = driver_->get<brindle::Option>();
    ASSERT_NE(option_, nullptr);
  }
  void start(int width = 1280, int height = 720) {
    start([](eng::Engine&) {}, width, height);
  }
  void setDeviceLanguage(const char* lang) { ::setenv("LANG", lang, 1); }

  eng::HeadlessDriver& driver() { return *driver_; }
  eng::Engine& engine() { return driver_->engine(); }
  brindle::Option& option() { return *option_; }

  eng::GameObject* object(const std::string& path) {
    eng::GameObject* found = engine().find("StartScreen/" + path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  template <class T>
  T* get(const std::string& path) {
    eng::GameObject* found = object(path);
    return found ? found->getComponent<T>() : nullptr;
  }

  // A click in the middle of a control, as a player makes it, and one frame.
  void press(const std::string& path) {
    eng::GameObject* control = object(path);
    ASSERT_NE(control, nullptr);
    auto placement = eng::placementOf(*control, engine().screenWidth(), engine().screenHeight());
    ASSERT_TRUE(placement.has_value()) << path;
    const eng::UiRect r = placement->screen();
    driver_->click({r.x + r.width / 2, r.y + r.height / 2});
    driver_->step();
  }
  void openOptions() { press("StartPanel/OptionsButton"); }
  void openLanguagePage() {
    openOptions();
    press("Options/Panel/LanguageButton");
  }
  void openColourPage() {
    openOptions();
    press("Options/Panel/ColorButton");
  }

 private:
  testing_support::ScopedEnvironment lcAll_, lcMessages_, lang_;
  testing_support::TempDir dir_;
  std::unique_ptr<eng::HeadlessDriver> driver_;
  brindle::Option* option_ = nullptr;
};

// The language and the first start already settled, so the device's language plays no part.
inline auto settledLanguage(int number) {
  return [number](eng::Engine& engine) {
    engine.prefs().setInt("LanguageSet", 1);
    engine.prefs().setInt("Language", number);
  };
}

}  // namespace start_screen_test

#pragma once
// Runs the game's own scenes (or objects built in code) on the headless engine, with a
// data folder of its own.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../support/temp_dir.h"
#include "platform/core/camera.h"
#include "platform/core/headless_driver.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace level_test {

inline eng::EngineConfig gameConfig(const std::filesystem::path& dataDir, int width = 1280, int height = 720) {
  eng::EngineConfig config;
  config.assetsDir = BRINDLE_SOURCE_ASSETS;
  config.dataDir = dataDir;
  config.logToStderr = false;
  config.screenWidth = width;
  config.screenHeight = height;
  return config;
}

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string nrbfFixture(const char* name) {
  return readFile(std::filesystem::path(BRINDLE_TEST_FIXTURES) / "nrbf" / name);
}

// Index of the first log line that starts with the text, or -1.
inline int logIndex(const eng::Log& log, std::string_view start) {
  for (std::size_t i = 0; i < log.lines().size(); ++i)
    if (log.lines()[i].rfind(start, 0) == 0) return static_cast<int>(i);
  return -1;
}

inline int logCount(const eng::Log& log, std::string_view line) {
  int n = 0;
  for (const auto& l : log.lines()) n += l == line;
  return n;
}

// A headless game with its own data folder.
class GameRun {
 public:
  explicit GameRun(int width = 1280, int height = 720) : driver_(gameConfig(dir_.path(), width, height)) {}

  eng::HeadlessDriver& driver() { return driver_; }
  eng::Engine& engine() { return driver_.engine(); }
  const std::filesystem::path& dataDir() const { return dir_.path(); }
  std::filesystem::path saveFile() const { return dir_.path() / "GameSav120.dat"; }

  // Loads a scene of the build list and runs its first frame.
  void load(std::string_view scene) {
    if (eng::Result<void> loaded = driver_.loadScene(scene); !loaded) throw std::runtime_error(loaded.message());
    driver_.step();
  }

  // A camera at the origin looking at the world, as every level has.
  eng::Camera* addCamera() {
    eng::GameObject* object = engine().createObject("Main Camera");
    object->transform().setPosition({0, 0, -10});
    return object->addComponent<eng::Camera>();
  }

 private:
  testing_support::TempDir dir_;
  eng::HeadlessDriver driver_;
};

}  // namespace level_test

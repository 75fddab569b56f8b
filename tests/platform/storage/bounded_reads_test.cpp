// Every file the game reads goes through the bounded reader: a pipe or a link to an endless
// device in a file's place is refused at once, never waited on or read without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/headless_driver.h"
#include "platform/core/layers.h"
#include "platform/render/animation_clip.h"
#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"
#include "support/quiet_config.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

struct Reader {
  const char* what;
  const char* file;  // where the reader looks, in the folder
  // Reads; what it reported (an error text, or the log).
  std::function<std::string(const std::filesystem::path& folder, eng::HeadlessDriver& driver)> read;
};

// Asks the texture cache for the sprite "Pipe" of the folder; the lines it logged.
std::string spriteReader(const std::filesystem::path& folder, eng::HeadlessDriver& driver) {
  auto device = eng::RenderDevice::createOffscreen(64, 64);
  if (!device) return "no device: " + device.message();
  eng::TextureCache textures(**device, folder);
  EXPECT_EQ(textures.sprite("Pipe", 300, 300), nullptr);
  std::string lines;
  for (const std::string& line : driver.engine().log().lines()) lines += line + "\n";
  return lines;
}

TEST(BoundedReads, APipeOrAnEndlessDeviceInAFilesPlaceIsRefusedWithAReason) {
  const Reader readers[] = {
      {"scene", "Pipe.json",
       [](const std::filesystem::path& folder, eng::HeadlessDriver& driver) {
         return driver.engine().loadSceneFile(folder / "Pipe.json").message();
       }},
      {"layers", "layers.json",
       [](const std::filesystem::path& folder, eng::HeadlessDriver&) {
         eng::Layers layers;
         return layers.loadFile(folder / "layers.json").message();
       }},
      {"animator", "animators/Pipe.json",
       [](const std::filesystem::path& folder, eng::HeadlessDriver&) {
         return eng::loadAnimatorController(folder, "Pipe").message();
       }},
      {"drawing", "Pipe.svg", spriteReader},
      {"picture", "Pipe.png", spriteReader},
  };
  for (const Reader& reader : readers) {
    for (const char* kind : {"pipe", "endless device"}) {
      SCOPED_TRACE(std::string(reader.what) + ", " + kind);
      TempDir folder;
      const std::filesystem::path file = folder / reader.file;
      std::filesystem::create_directories(file.parent_path());
      if (std::string(kind) == "pipe") {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      } else {
        std::filesystem::create_symlink("/dev/zero", file);
      }
      eng::HeadlessDriver driver{testing_support::quietConfig()};
      const std::string reported = reader.read(folder.path(), driver);
      EXPECT_NE(reported.find("not a regular file"), std::string::npos) << reported;
    }
  }
}

}  // namespace

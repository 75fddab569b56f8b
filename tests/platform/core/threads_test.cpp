// With threads switched off (as in the browser build) nothing the engine does starts one, and
// what would have been done on a thread is done all the same.
#include "platform/core/threads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/background_file_writer.h"
#include "platform/ui/device_painter.h"
#include "platform/ui/fonts.h"
#include "support/quiet_config.h"
#include "support/screen_bytes.h"
#include "support/temp_dir.h"

namespace {

// The threads of this process now.
int threadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

struct ThreadsOff {
  ThreadsOff() { eng::setThreadsAllowed(false); }
  ~ThreadsOff() { eng::setThreadsAllowed(true); }
};

int litPixels(eng::RenderDevice& device) {
  int n = 0;
  const auto rgba = testing_support::screenBytes(device);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i] + rgba[i + 1] + rgba[i + 2] > 60;
  return n;
}

TEST(ThreadsOff, NothingStartsAThreadAndTheWorkIsDoneAllTheSame) {
  eng::HeadlessDriver driver{testing_support::quietConfig()};
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(400, 200);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  testing_support::TempDir folder;
  const std::filesystem::path file = folder.path() / "kept.dat";
  eng::FontFiles fonts(BRINDLE_TEST_FIXTURES);

  struct Case {
    const char* what;
    // Starts the work; the check after it runs before any thread could have finished it.
    std::function<void()> start;
    std::function<bool()> done;
  };
  eng::TextureCache textures(*device, std::filesystem::path(BRINDLE_TEST_FIXTURES) / "sprites");
  eng::DevicePainter painter(*device, BRINDLE_TEST_FIXTURES);
  std::unique_ptr<eng::BackgroundFileWriter> writer;
  const Case cases[] = {
      {"a file kept in the background",
       [&] {
         writer = std::make_unique<eng::BackgroundFileWriter>(file);
         writer->keep("record");
       },
       [&] { return eng::readWholeFile(file) == std::optional<std::string>("record"); }},
      {"a picture made ahead",
       [&] {
         device->clear({0, 0, 0, 1});
         textures.makeAhead("frame", 400, 200);
       },
       [&] {
         SDL_Texture* texture = textures.sprite("frame", 400, 200);
         if (texture) device->drawTexture(texture, {0, 0, 400, 200}, {1, 1, 1, 1});
         textures.endFrame();
         return texture && litPixels(*device) > 400 * 200 / 2;
       }},
      {"a text rendered for the frame",
       [&] {
         device->clear({0, 0, 0, 1});
         eng::TextRun run;
         run.text = "Brindle";
         run.fontFile = fonts.resolve(eng::kBuiltinFont);
         run.pixelSize = 40;
         run.rect = {0, 0, 400, 200};
         painter.drawText(run);
       },
       [&] {
         painter.endFrame();
         return litPixels(*device) > 200;
       }},
  };
  ThreadsOff off;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = threadCount();
    c.start();
    EXPECT_EQ(threadCount(), before);
    EXPECT_TRUE(c.done());
  }
}

// The count above would not see a thread if it never changed: with threads allowed, the
// background writer's thread shows in it.
TEST(ThreadsOff, TheThreadCountSeesTheWritersThreadWhenThreadsAreAllowed) {
  ASSERT_TRUE(eng::threadsAllowed());
  testing_support::TempDir folder;
  const int before = threadCount();
  eng::BackgroundFileWriter writer(folder.path() / "kept.dat");
  EXPECT_EQ(threadCount(), before + 1);
}

}  // namespace

// The save record's cost: writing and reading GameSav120.dat's bytes, a save through the
// manager (crash-safe file write included), and a refused damaged file of the same size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/core/engine.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/save_load_manager.h"

namespace {

// Marks levels 1 to 40 as finished but fills the stars from index 0 to 39, cycling through 0, 1,
// 2, 3, so starsLevel[5] becomes 1. The other entries keep their fresh values.
brindle::PlayerData sampleRecord() {
  brindle::PlayerData data = brindle::freshPlayerData();
  for (std::size_t i = 0; i < 40; ++i) {
    data.finishedLevel[i + 1] = 1;
    data.starsLevel[i] = static_cast<int>(i % 4);
  }
  return data;
}

void EncodePlayerData(benchmark::State& state) {
  const brindle::PlayerData data = sampleRecord();
  for (auto _ : state) benchmark::DoNotOptimize(brindle::encodePlayerData(data));
}
BENCHMARK(EncodePlayerData);

void DecodePlayerData(benchmark::State& state) {
  const std::string bytes = brindle::encodePlayerData(sampleRecord());
  for (auto _ : state) benchmark::DoNotOptimize(brindle::decodePlayerData(bytes));
}
BENCHMARK(DecodePlayerData);

void RefuseDamagedFile(benchmark::State& state) {
  std::string bytes = brindle::encodePlayerData(sampleRecord());
  std::mt19937 random(7);
  // Overwrites every seventh byte from index 20 on, leaving the length and the first 20 bytes as
  // encoded. The fixed seed gives the same damage in each run, so timings can be compared.
  for (std::size_t i = 20; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(random());
  for (auto _ : state) benchmark::DoNotOptimize(brindle::decodePlayerData(bytes));
}
BENCHMARK(RefuseDamagedFile);

void SaveThroughTheManager(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "brindle-bench-save";
  std::filesystem::create_directories(folder);
  eng::EngineConfig config;
  config.dataDir = folder;
  config.logToStderr = false;
  eng::Engine engine(config);
  auto* manager = engine.createObject("Managers")->addComponent<brindle::SaveLoadManager>();
  for (auto _ : state) {
    manager->Save();
    // Clearing in the loop stops the log from growing with the iteration count; its cost is part
    // of the measured time.
    engine.log().clear();
  }
  // The folder is this benchmark's own, so it can be removed whole once the timed saves are done.
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveThroughTheManager)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

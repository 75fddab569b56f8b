// Loading a scene and tearing it down again must cost the same per object whether the scene
// holds a thousand objects or twenty thousand: designers' and tools' scenes are far larger than
// today's levels. Each round loads a flat scene of N roots (a sprite and a collider each, as
// scenery is) over the previous copy, so the teardown of one copy is timed with the load of the
// next. Compare the "per_object" counter of the two sizes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/headless_driver.h"

namespace {

std::filesystem::path writeFlatScene(int objects) {
  auto file = std::filesystem::temp_directory_path() / ("brindle_bench_scene_" + std::to_string(objects) + ".json");
  std::ofstream out(file);
  out << "{\"objects\":[{\"name\":\"Main Camera\",\"position\":[0,0,-10],\"components\":[{\"kind\":\"Camera\","
         "\"orthographicSize\":5}]}";
  for (int i = 0; i < objects; ++i) {
    out << ",{\"name\":\"Tile" << i << "\",\"position\":[" << (i % 200) * 0.5 << "," << (i / 200) * 0.5
        << "],\"components\":[{\"kind\":\"SpriteRenderer\",\"sprite\":\"ground\"},"
           "{\"kind\":\"BoxCollider2D\",\"size\":[0.5,0.5]}]}";
  }
  out << "]}";
  return file;
}

void SceneLoadAndTeardown(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const auto file = writeFlatScene(objects);
  eng::EngineConfig config;
  config.logToStderr = false;
  config.assetsDir = BRINDLE_SOURCE_ASSETS;
  eng::HeadlessDriver driver(config);
  eng::Engine& engine = driver.engine();
  if (eng::Result<void> loaded = engine.loadSceneFile(file); !loaded) {
    state.SkipWithError(loaded.message().c_str());
    return;
  }
  for (auto _ : state) {
    eng::Result<void> loaded = engine.loadSceneFile(file);
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove(file);
}

}  // namespace

BENCHMARK(SceneLoadAndTeardown)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

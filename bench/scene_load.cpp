// Loading a scene and tearing it down again must cost the same per object whether the scene
// holds a thousand objects or twenty thousand: designers' and tools' scenes are far larger than
// today's levels. Each round loads a flat scene of N roots (a sprite and a collider each, as
// scenery is) over the previous copy, so the teardown of one copy is timed with the load of the
// next. Compare the "per_object" counter of the two sizes. SceneLoadPhases splits the same
// round into its three parts, each per object in nanoseconds: the file read and built into
// detached objects (prepare), the old copy torn down (teardown) and the new one taken into the
// world (adopt), to show which part grows with the size when one does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench_support.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"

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

void SceneLoadPhases(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const auto file = writeFlatScene(objects);
  const auto empty = std::filesystem::temp_directory_path() / "brindle_bench_scene_empty.json";
  std::ofstream(empty) << "{\"objects\":[]}";
  eng::HeadlessDriver driver(bench_support::gameConfig());
  eng::Engine& engine = driver.engine();
  if (eng::Result<void> loaded = engine.loadSceneFile(file); !loaded) {
    state.SkipWithError(loaded.message().c_str());
    return;
  }
  double prepare = 0, teardown = 0, adopt = 0;
  for (auto _ : state) {
    std::optional<eng::Result<eng::PreparedScene>> prepared;
    std::optional<eng::Result<void>> cleared;
    prepare +=
        bench_support::timeOnce([&] { prepared.emplace(eng::loadSceneFile(file, engine.prefabs(), engine.layers())); });
    // The empty scene's own load is a few microseconds, next to milliseconds of teardown.
    teardown += bench_support::timeOnce([&] { cleared.emplace(engine.loadSceneFile(empty)); });
    if (!*prepared || !*cleared) {
      state.SkipWithError((!*prepared ? prepared->message() : cleared->message()).c_str());
      break;
    }
    eng::PreparedScene& scene = prepared->value();
    adopt += bench_support::timeOnce([&] { engine.adoptRoots(std::move(scene.owned), scene.roots); });
  }
  const double perObject = 1e9 / (static_cast<double>(state.iterations()) * objects);
  state.counters["prepare_ns"] = prepare * perObject;
  state.counters["teardown_ns"] = teardown * perObject;
  state.counters["adopt_ns"] = adopt * perObject;
  std::filesystem::remove(file);
  std::filesystem::remove(empty);
}

}  // namespace

BENCHMARK(SceneLoadAndTeardown)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoadPhases)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  std::printf("%s at the start\n", bench_support::machineLoad().c_str());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%s at the end; goal: per_object at 20000 at most 1.5 times that at 1000\n",
              bench_support::machineLoad().c_str());
  return 0;
}

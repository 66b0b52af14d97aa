// How long the store takes to write one frame's changes and to read itself at start-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StoreFile.h"
#include "engine/log/Log.h"

namespace {

// A data folder of its own, removed afterwards.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::random_device rd;
    // The random number keeps the folders of separate runs apart in the shared temporary
    // directory.
    path = std::filesystem::temp_directory_path() / ("dgbench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    // With an error code the removal reports failure quietly; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) keys.push_back("PROP_KEY_" + std::to_string(i));
  return keys;
}

// Fills a store with 1,000 keys of all three kinds.
void Fill(dg::Store& store, const std::vector<std::string>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // The index picks the kind: 1,000 keys give 334 ints, 333 floats and 333 strings, and key 5
    // holds {"target":[0,3,2,5]}.
    switch (i % 3) {
      case 0: store.SetInt(keys[i], static_cast<int32_t>(i)); break;
      case 1: store.SetFloat(keys[i], static_cast<float>(i) * 0.5f); break;
      default: store.SetString(keys[i], R"({"target":[0,3,2,)" + std::to_string(i) + "]}"); break;
    }
  }
  // Flushed here so that the fill is not left for the caller's first timed flush.
  store.Flush();
}

void BM_Flush100DirtyKeys(benchmark::State& state) {
  // Declared before the engine and so destroyed after it: the folder goes only once the engine
  // has.
  Folder folder;
  dg::Engine engine;
  dg::StoreFile::Open(engine, folder.path);
  const auto keys = Keys(1000);
  Fill(engine.store(), keys);
  int32_t round = 0;
  for (auto _ : state) {
    ++round;
    // Every tenth key, 0 to 990, takes the round number, which differs from the last round's, so
    // each flush has 100 new values.
    for (int i = 0; i < 100; ++i) engine.store().SetInt(keys[static_cast<size_t>(i * 10)], round);
    if (!engine.store().Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_Flush100DirtyKeys)->Unit(benchmark::kMillisecond);

void BM_StartUpRead1000Keys(benchmark::State& state) {
  Folder folder;
  dg::Engine engine;
  dg::StoreFile::Open(engine, folder.path);
  Fill(engine.store(), Keys(1000));
  for (auto _ : state) {
    dg::StoreFile::Open(engine, folder.path);
    if (engine.store().size() != 1000) state.SkipWithError("keys missing");
  }
}
BENCHMARK(BM_StartUpRead1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

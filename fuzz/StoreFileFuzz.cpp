// The store file: any bytes as prefs.sqlite open as a store, or are moved aside with the game
// starting from defaults; nothing crashes.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    dgfuzz::Init();
    auto d = std::filesystem::temp_directory_path() / ("dg_fuzz_store_" + std::to_string(::getpid()));
    return d;
  }();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / dg::StoreFile::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  dg::Engine& engine = dg::Engine::Current();
  if (dg::StoreFile::Open(engine, dir) != dg::StoreFile::OpenResult::InUse) {
    engine.store().SetInt("Probe", 1);
    engine.store().Flush();
  }
  engine.store().Open(nullptr);
  return 0;
}

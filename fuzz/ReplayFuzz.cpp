// Replay files: any bytes are a replay or refused with an error, and a replay that reads is
// written and read back to the same content.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "app/autoplay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    dgfuzz::Init();
    auto d = std::filesystem::temp_directory_path() / ("dg_fuzz_replay_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  const auto input = dir / "input.replay";
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  auto replay = ReplayFile::Read(input, error);
  if (!replay) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const auto copy = dir / "copy.replay";
  if (!replay->Write(copy, error)) std::abort();
  auto back = ReplayFile::Read(copy, error);
  if (!back || !(*back == *replay)) std::abort();
  return 0;
}

// Which game executable a whole-process benchmark runs: this build's, or the one named by
// DG_BENCH_GAME (another build, for paired runs), and a private data folder for its runs.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dgbench {

inline std::string GameExe() {
  const char* other = std::getenv("DG_BENCH_GAME");
  return other && *other ? other : DG_GAME_EXE;
}

// Removed with its contents when the benchmark ends.
class DataFolder {
 public:
  explicit DataFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace dgbench

// The run's recording: where it started (level, range, attempts, screen), every tap with its
// frame, and at the end the per-level lines, written once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/ReplayFile.h"

class TapRecorder {
 public:
  void Begin(const AutoplayOptions& options, int startLevel, float screenWidth, float screenHeight);
  void Add(int64_t frame, const dg::PointerEvent& event) { record_.taps.push_back({frame, event}); }
  // Writes the file with the run's lines; logs whether it was saved. False when it was not.
  bool Write(const std::filesystem::path& path, const std::vector<std::string>& lines, int64_t endFrame);
  bool written() const { return written_; }

 private:
  ReplayFile record_;
  bool written_ = false;
};

// A recorded run: the taps with their frame numbers, what the run started from (version,
// level, the bot's level range and attempts, screen size) and the per-level lines it printed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"

struct ReplayTap {
  int64_t frame = 0;
  dg::PointerEvent event;
};

struct ReplayFile {
  static constexpr const char* kMagic = "dragonguard-replay 1";

  std::string version;
  int startLevel = 0;
  int levelFrom = 0, levelTo = 0;
  bool ranged = false;  // the run covered a level range (a bot run)
  int attempts = 1;
  float screenWidth = 0, screenHeight = 0;
  std::vector<ReplayTap> taps;
  std::vector<std::string> lines;  // the per-level lines, in order
  int64_t endFrame = 0;

  // Writes the file whole; false with `error` set when it cannot be written.
  bool Write(const std::filesystem::path& path, std::string& error) const;
  // Reads a file; nothing, with `error` naming the line, when it is damaged.
  static std::optional<ReplayFile> Read(const std::filesystem::path& path, std::string& error);
};

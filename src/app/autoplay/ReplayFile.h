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

  friend bool operator==(const ReplayTap& a, const ReplayTap& b) {
    return a.frame == b.frame && a.event.phase == b.event.phase && a.event.pointerId == b.event.pointerId &&
           a.event.position == b.event.position;
  }
};

struct ReplayFile {
  static constexpr const char* kMagic = "dragonguard-replay 1";
  // Larger files are neither written nor read: an hour of windowed play with the mouse moving
  // all the time takes about 16 MB.
  static constexpr size_t kMaxBytes = 64 * 1024 * 1024;
  static constexpr float kMaxScreen = 65536;  // pixels a side
  // Frames an entry may lie after the one before it (a day of fixed 1/60 s frames): a
  // replay's length is bounded by its entries, so a damaged frame count cannot run for ever.
  static constexpr int64_t kMaxQuietFrames = int64_t{24} * 60 * 60 * 60;

  std::string version;
  int startLevel = 0;
  int levelFrom = 0, levelTo = 0;
  bool ranged = false;  // the run covered a level range (a bot run)
  int attempts = 1;
  float screenWidth = 0, screenHeight = 0;
  std::vector<ReplayTap> taps;
  std::vector<std::string> lines;  // the per-level lines, in order
  int64_t endFrame = 0;

  bool operator==(const ReplayFile&) const = default;

  // Writes the file whole; false with `error` set when it cannot be written.
  bool Write(const std::filesystem::path& path, std::string& error) const;
  // Reads a file; nothing, with `error` naming the line, when it is damaged.
  static std::optional<ReplayFile> Read(const std::filesystem::path& path, std::string& error);
};

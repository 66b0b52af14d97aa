// The run-level part of the bot, replays and the level flow: a private data folder for runs
// that play themselves, the replay file checked before the game boots, the flow installed
// before the first frame, and the exit code the run ends with.
#pragma once

#include <filesystem>
#include <optional>

#include "app/Options.h"
#include "app/autoplay/ReplayFile.h"

class LevelFlow;

class PlaySession {
 public:
  PlaySession() = default;
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;
  ~PlaySession();

  // Before the boot: reads and checks a replay (refusing a damaged one or one of another
  // version), and gives a self-playing run without --data-dir a fresh folder of its own, so
  // that it starts like a new install and leaves the player's progress alone.
  bool Prepare(Options& options);
  // After the boot, before the first frame.
  void Start(const Options& options);
  // Read before the engine shuts down.
  int exitCode() const;

 private:
  std::optional<ReplayFile> replay_;
  std::optional<std::filesystem::path> tempDir_;
  LevelFlow* flow_ = nullptr;
  int exitCode_ = 0;
};

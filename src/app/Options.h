// The command line of `dragonguard`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayOptions.h"

struct Options {
  bool headless = false;
  std::optional<int> frames;  // stop after this many frames
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;
  int windowWidth = 540;  // --window WxH, in screen points
  int windowHeight = 960;
  std::optional<std::filesystem::path> screenshot;  // save the last frame as a PNG
  std::string show;                                 // --show NAME[:ARG]: open that screen after start-up
  AutoplayOptions play;                             // the bot, replays, the level flow
  std::optional<int> level;                         // start in the battle of this level index
  bool exitNow = false;                             // --help or --version was answered
  int exitCode = 0;
  std::string open;  // --open: a window to open once the game has started
};

// Parses argv; on --help, --version or a bad argument it prints and sets exitNow.
Options ParseOptions(int argc, char** argv);

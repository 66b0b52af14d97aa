// The command line of `dragonguard`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  std::optional<int> frames;  // stop after this many frames
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;
  bool exitNow = false;  // --help or --version was answered
  int exitCode = 0;
};

// Parses argv; on --help, --version or a bad argument it prints and sets exitNow.
Options ParseOptions(int argc, char** argv);

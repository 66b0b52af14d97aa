// dragonguard: the game's executable.
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/AudioOutput.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "engine/log/Log.h"

namespace {
void OnSignal(int) { GameRunner::RequestStop(); }

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::absolute(argv0) : self;
}
}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.exitNow) return options.exitCode;

  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnSignal);

  if (!options.headless && !GameRunner::CheckDisplay()) return GameRunner::kExitNoDisplay;
  GameRunner runner;
  if (!runner.Boot(options, ExecutablePath(argv[0]))) return 1;
  // Sound plays in a window; headless runs and screenshots stay silent and fast.
  AudioOutput::Install(!options.headless && !options.screenshot, MakeSoundBackend);
  int code = options.headless ? runner.RunHeadless(options) : runner.RunWindowed(options);
  runner.Shutdown();
  return code;
}

// dragonguard: the game's executable.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/AudioOutput.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/WindowBackend.h"
#include "app/autoplay/PlaySession.h"
#include "engine/backend/NullBackend.h"
#include "engine/log/Log.h"

namespace {
void OnSignal(int) { GameRunner::RequestStop(); }

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::absolute(argv0) : self;
}

// Whether a window can be opened; when not, says what to do instead.
bool CheckDisplay() {
  auto problem = WindowProblem();
  if (!problem) return true;
  dg::Log::Error("Cannot open a window: " + *problem +
                 ". Run `dragonguard --headless` to play without a window, or give it a virtual display: "
                 "`xvfb-run -s \"-screen 0 1080x1920x24\" dragonguard`.");
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.exitNow) return options.exitCode;

  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnSignal);

  PlaySession session;
  if (!session.Prepare(options)) return session.exitCode();
  if (!options.headless && !CheckDisplay()) return GameRunner::kExitNoDisplay;
  std::unique_ptr<dg::Backend> backend = options.headless ? std::make_unique<dg::NullBackend>() : MakeWindowBackend();
  GameRunner runner;
  if (!runner.Boot(options, ExecutablePath(argv[0]))) return 1;
  session.Start(options);
  // Sound plays in a window; headless runs and screenshots stay silent and fast. Opening the
  // device takes a while, so the first frame goes on screen before it (the sound system
  // carries loaded clips and the music over to the new backend).
  const bool sound = !options.headless && !options.screenshot;
  int code = runner.Run(*backend, options, [sound] { AudioOutput::Install(sound, MakeSoundBackend); });
  if (code == 0) code = session.exitCode();
  const int saved = runner.Shutdown();
  return code != 0 ? code : saved;
}

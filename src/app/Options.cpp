#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Application.h"

Options ParseOptions(int argc, char** argv) {
  Options o;
  CLI::App cli{"Dragonguard: tap baskets, fire turrets, stop the dragon before it reaches the princess."};
  cli.set_version_flag("--version", "dragonguard " + dg::Application::version());
  cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  int frames = 0;
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::Range(0, 1 << 30));
  std::string dataDir, assets;
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Folder for saved progress (default: $XDG_DATA_HOME/dragonguard)");
  auto* assetsOpt = cli.add_option("--assets", assets, "Asset folder (default: the game's assets)")->check(CLI::ExistingDirectory);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    o.exitNow = true;
    o.exitCode = cli.exit(e);
    return o;
  }
  if (framesOpt->count()) o.frames = frames;
  if (dataOpt->count()) o.dataDir = dataDir;
  if (assetsOpt->count()) o.assets = assets;
  return o;
}

// Reading and checking the game's command line; a bad value ends the run with its message.
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/BuildCommit.h"
#include "progression/level/BaseInfo.h"

// Turns argv into an Options value, with CLI11 doing the parsing and the single-value checks.
// Plain flags and `--open` write straight into `o`, while options that must tell "not given" from
// a value go through locals and are copied once everything has passed. Checks that span several
// options throw the same error type as the parser, so every refusal leaves through one catch.
Options ParseOptions(int argc, char** argv) {
  Options o;
  CLI::App cli{"Dragonguard: tap baskets, fire turrets, stop the dragon before it reaches the princess."};
  cli.set_version_flag("--version", VersionText());
  cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  int frames = 0;
  // Zero passes here, but GameRunner::Start refuses it together with `--screenshot`.
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::Range(0, 1 << 30));
  std::string dataDir, assets;
  auto* dataOpt = cli.add_option("--data-dir", dataDir,
                                 "Folder for saved progress (default: $XDG_DATA_HOME/dragonguard)");
  // Unlike `--data-dir`, which GameRunner::Boot creates when absent, this folder must already
  // exist.
  auto* assetsOpt =
      cli.add_option("--assets", assets, "Asset folder (default: the game's assets)")->check(CLI::ExistingDirectory);
  std::string windowSize, screenshot;
  auto* windowOpt = cli.add_option("--window", windowSize, "Window size in points, WxH (default 540x960)");
  std::string show;
  auto* showOpt = cli.add_option(
      "--show", show,
      "Open a screen after start-up: MainWindow, BattleWindow[:warning|blocked|pressed|aim|win|revive], "
      "GameOverWindow:win|lose|lose-again|declined|guide, "
      "ADRewardsWindow:chest|chest-open|1..6, SignWindow[:claim], PauseWindow, CollectWindow[:end], RateWindow, "
      "NewbiePackWindow…");
  auto* shotOpt = cli.add_option("--screenshot", screenshot,
                                 "Render --frames frames (default 60) and save the last one as a PNG");
  AddAutoplayOptions(cli, o.play);
  cli.add_option("--open", o.open,
                 "Open a window once the game has started: a window's name (SignWindow), or Advertisement to play a "
                 "rewarded advertisement");
  int level = 0;
  auto* levelOpt = cli.add_option("--level", level, "Start in the battle of this level index (0 is the first)")
                       ->check(CLI::Range(0, BaseInfo::kMaxLevel));
  try {
    cli.parse(argc, argv);
    if (windowOpt->count()) {
      int w = 0, h = 0;
      char x = 0, rest = 0;
      // The last %c catches trailing text: "540x960" converts 3 items, "540x960p" 4 and "540" only
      // 1, so just the first passes.
      if (std::sscanf(windowSize.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 ||
          h < 64 || w > 16384 || h > 16384)
        throw CLI::ValidationError("--window", "expects WxH with both between 64 and 16384, for example 540x960");
      o.windowWidth = w;
      o.windowHeight = h;
    }
    CheckAutoplayOptions(cli, o.play, o.headless);
    // A replay is checked, not watched.
    if (o.play.replay) o.headless = true;
    // Comes after the replay line, so `--replay` with `--screenshot` is refused even without
    // `--headless`.
    if (shotOpt->count() && o.headless)
      throw CLI::ValidationError("--screenshot", "draws a window and cannot be combined with --headless");
  } catch (const CLI::ParseError& e) {
    // Help and version requests arrive here as exceptions too; exit() prints their text and
    // returns 0, or a nonzero code for an error.
    o.exitNow = true;
    o.exitCode = cli.exit(e);
    return o;
  }
  // Testing count() rather than the value keeps an explicit 0 distinct from an absent option:
  // `--level 0` picks the first level.
  if (framesOpt->count()) o.frames = frames;
  if (dataOpt->count()) o.dataDir = dataDir;
  if (assetsOpt->count()) o.assets = assets;
  if (shotOpt->count()) o.screenshot = screenshot;
  if (showOpt->count()) o.show = show;
  if (levelOpt->count()) o.level = level;
  return o;
}

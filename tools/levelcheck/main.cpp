// dg-levelcheck: validates every level map and the two configuration documents; prints one
// line per fault and exits non-zero when there is any.
#include <CLI/CLI.hpp>

#include <iostream>

#include "BoundedLogCapture.h"
#include "LevelChecker.h"
#include "core/MapPlan.h"

#ifndef DG_SOURCE_ASSETS
// Fallback when the build defines no asset path; being relative, it resolves against the working
// directory.
#define DG_SOURCE_ASSETS "assets"
#endif

// Returns 0 when the checker finds no fault and 1 when it finds some. Notes and a missing ramp do
// not change the exit code.
int main(int argc, char** argv) {
  CLI::App cli{"dg-levelcheck: validate Dragonguard level maps, LevelConfig and theme0"};
  std::string assets = DG_SOURCE_ASSETS;
  int maps = 70;
  int chain = LevelChecker::kDefaultChainCap;
  cli.add_option("--assets", assets, "Asset folder")->check(CLI::ExistingDirectory)->capture_default_str();
  cli.add_option("--maps", maps, "Check map ids 0 to N - 1")->check(CLI::Range(1, 10000))->capture_default_str();
  cli.add_option("--chain", chain, "Most live balls in the chains while a level is played through")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  bool ramp = false;
  cli.add_flag("--ramp", ramp, "Also print the ball count of every level in play order against the levels around it");
  // The macro returns from main itself on a bad option or on --help, so nothing below runs then
  // and the exit code is CLI11's.
  CLI11_PARSE(cli, argc, argv);

  BoundedLogCapture quiet(0);  // the checker reports faults itself
  LevelChecker checker(assets, maps, chain);
  const bool ok = checker.Run();
  if (ramp) {
    // The ramp is optional and must be tested before use. Its absence is reported on stderr, and
    // the notes and faults are still printed afterwards.
    if (checker.ramp()) std::cout << checker.ramp()->Table();
    else std::cerr << "no play order: it needs all " << levelgen::kShippedMaps << " maps, each built without a fault\n";
  }
  // Notes go to stdout and faults to stderr, so redirecting stderr separates what fails the run
  // from what is only worth knowing.
  for (const auto& f : checker.notes()) std::cout << "note: " << f.where << ": " << f.what << '\n';
  for (const auto& f : checker.faults()) std::cerr << "error: " << f.where << ": " << f.what << '\n';
  if (!ok) {
    std::cerr << checker.faults().size() << " faults in " << assets << '\n';
    return 1;
  }
  std::cout << "ok: " << maps << " level maps, LevelConfig and theme0 in " << assets << '\n';
  return 0;
}

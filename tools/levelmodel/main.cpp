// dg-levelmodel LEVEL_ID [--requests N] [--double] [--assets DIR]: prints what the level model
// makes of "LevelMap_<LEVEL_ID>" as one JSON document on stdout.
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "LevelDump.h"
#include "engine/assets/AssetDb.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Prints the cars, passenger groups and passengers the level model makes of a level map"};
  LevelDumpRequest request;
  std::string assets;
  cli.add_option("LEVEL_ID", request.levelId, "Level map id (also the level id)")
      ->required()
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--requests", request.requests, "Passenger requests to run (default 0)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--double", request.doubleDragon, "Build the level with two dragons");
  auto* assetsOpt =
      cli.add_option("--assets", assets, "Asset folder (default: the game's assets)")->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);

  std::optional<std::filesystem::path> override;
  if (assetsOpt->count()) override = assets;
  dg::AssetDb::SetRoot(dg::Paths::ResolveAssetRoot(override, argv[0], DG_SOURCE_ASSETS));
  // Log lines go to stderr; stdout carries the document only.
  std::string error;
  auto doc = DumpLevel(request, &error);
  if (!doc) {
    std::cerr << "dg-levelmodel: " << error << "\n";
    return 1;
  }
  std::cout << doc->dump(2) << "\n";
  return 0;
}

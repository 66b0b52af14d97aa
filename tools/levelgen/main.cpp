// dg-levelgen: makes the game's level maps and their configuration documents from seeds and
// difficulty parameters. `dg-levelgen all` regenerates every shipped map, keeping files that
// were edited by hand; `verify` checks that nothing is stale; `map ...` prints one map for
// experiments; `plan` prints the difficulty plan. Later visits up to the last planned level get
// map documents of their own ("LevelMap_10_at81").
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "core/ConfigBuilder.h"
#include "core/Manifest.h"
#include "core/MapGenerator.h"
#include "core/MapPlan.h"
#include "engine/log/Log.h"

#ifndef DG_SOURCE_ASSETS
// Used when the build sets no DG_SOURCE_ASSETS of its own. Being relative, this default resolves
// against the working directory, so it fits a run from the folder that holds assets.
#define DG_SOURCE_ASSETS "assets"
#endif
#ifndef DG_LEVELGEN_MANIFEST
#define DG_LEVELGEN_MANIFEST "tools/levelgen/manifest.json"
#endif

namespace fs = std::filesystem;
using namespace levelgen;

namespace {

// Reads in binary so the text compares byte for byte with generated text; newline translation
// would make equal files look different on some platforms. A file that cannot be opened gives
// nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFile(const fs::path& file, const std::string& text) {
  std::error_code ec;
  // An error stays in ec instead of being thrown. If the folder really is missing, the open below
  // fails and the function returns false; a bare file name with no parent folder can still be
  // written.
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Map fields are 32-bit floats; written through doubles they would read -3.1500000953674316.
// Rounding to what the float means keeps the files readable and reads back to the same floats.
void TidyNumbers(nlohmann::ordered_json& j) {
  if (j.is_number_float()) {
    const double v = j.get<double>();
    // Keeps four decimals: -3.1500000953674316 times 10000 rounds to -31500, which divides back to
    // -3.15. Integers never reach this branch and keep their type.
    j = std::round(v * 10000.0) / 10000.0;
  } else if (j.is_structured()) {
    for (auto& child : j) TidyNumbers(child);
  }
}

// The text form that files are compared in. The ordered JSON type keeps keys in insertion order,
// so an unchanged map gives the same bytes; changing the indent or the final newline would make
// every generated map differ from its file.
std::string MapText(const LayerTypeData& map) {
  nlohmann::ordered_json j = map;
  TidyNumbers(j);
  return j.dump(2) + "\n";
}

// State of one run over the assets. A Put that succeeds raises exactly one of the four counters; a
// failed write raises none and returns nullopt.
struct Writer {
  fs::path assets;
  Manifest manifest;
  bool force = false;
  bool verifyOnly = false;  // report what would be written instead of writing it
  int kept = 0, written = 0, unchanged = 0, stale = 0;

  // Writes `text` at the asset-relative `name` unless a hand edit lives there. Returns the
  // text that is in the file afterwards.
  std::optional<std::string> Put(const std::string& name, const std::string& text) {
    const fs::path file = assets / name;
    const auto current = ReadFile(file);
    // Tested before the hand-edit check, so a file that already equals the generated text is
    // recorded as generated again, whatever the manifest held for it.
    if (current && *current == text) {
      manifest.Record(name, text);
      ++unchanged;
      return text;
    }
    if (!force && manifest.EditedByHand(name, current)) {
      std::cout << "kept " << name << " (edited by hand; --force regenerates it)\n";
      ++kept;
      return current;
    }
    // Comes after the hand-edit check, so edited files count as kept and not as stale. Returning
    // the generated text lets the configuration be built, and compared, as a writing run would
    // make it.
    if (verifyOnly) {
      std::cerr << "stale: " << name << " is not what the generator makes (run dg-levelgen all)\n";
      ++stale;
      return text;
    }
    if (!WriteFile(file, text)) {
      std::cerr << "error: cannot write " << file << '\n';
      return std::nullopt;
    }
    // Recorded after the write succeeded, so the manifest never claims text that could not be
    // written.
    manifest.Record(name, text);
    ++written;
    return text;
  }
};

// Serves both `all` and `verify`; returns the process exit code. Maps come first because the
// configuration is built from them, and the manifest is saved last. If a step fails midway, maps
// already written stay on disk unrecorded; the next run with the same plans finds them equal and
// records them.
int RunAll(const fs::path& assets, const fs::path& manifestFile, bool force, bool verifyOnly) {
  Writer w;
  w.assets = assets;
  w.force = force;
  w.verifyOnly = verifyOnly;
  std::string error;
  if (!w.manifest.Load(manifestFile, &error)) {
    std::cerr << "error: " << error << '\n';
    return 1;
  }
  // Generates and writes one map document; the configuration follows the map as it stands,
  // hand edits included.
  auto make = [&](const MapPlan& plan, const std::string& document, std::vector<LayerTypeData>& into) -> bool {
    auto made = GenerateMap(plan, &error);
    if (!made) {
      std::cerr << "error: " << document << ": " << error << '\n';
      return false;
    }
    const std::string name = "Refjson/" + document + ".json";
    auto text = w.Put(name, MapText(made->map));
    if (!text) return false;
    // Parses the text instead of using made->map, so the configuration sees the rounded numbers
    // that are in the file.
    auto onDisk = LayerTypeData::FromJsonText(*text, name);
    if (!onDisk) {
      std::cerr << "error: " << name << " does not parse\n";
      return false;
    }
    // One entry per plan, in plan order: a failure ends the whole run, so maps[i] belongs to
    // plans[i] and visitMaps[i] to visits[i].
    into.push_back(*onDisk);
    return true;
  };
  const auto plans = AllPlans();
  std::vector<LayerTypeData> maps;
  for (const MapPlan& plan : plans)
    if (!make(plan, "LevelMap_" + std::to_string(plan.mapId), maps)) return 1;
  const auto visits = AllVisitMaps();
  std::vector<LayerTypeData> visitMaps;
  for (const VisitMap& visit : visits)
    if (!make(visit.plan, visit.document, visitMaps)) return 1;
  const ConfigDocs docs = BuildConfigs(plans, maps, visits, visitMaps);
  if (!w.Put("refdata/LevelConfig.json", docs.levelConfig.dump(2) + "\n")) return 1;
  if (!w.Put("refdata/theme0.json", docs.theme0.dump(2) + "\n")) return 1;
  // Returns before Save, so verifying leaves the manifest file untouched. Hand edits do not fail
  // the check; a single stale file does.
  if (verifyOnly) {
    std::cout << w.unchanged << " as generated, " << w.kept << " edited by hand, " << w.stale << " stale\n";
    return w.stale == 0 ? 0 : 1;
  }
  if (!w.manifest.Save(manifestFile, &error)) {
    std::cerr << "error: " << error << '\n';
    return 1;
  }
  std::cout << w.written << " written, " << w.unchanged << " unchanged, " << w.kept << " kept\n";
  return 0;
}

void PrintPlan(const std::string& map, const MapPlan& p) {
  std::cout << map << ' ' << p.rank << ' ' << p.seed << ' ' << p.baskets << ' ' << p.colours << ' ' << p.colourRanges
            << ' ' << p.stackShare << ' ' << p.maxLayer << ' ' << p.turnShare << ' ' << p.backShare << ' '
            << p.MinFree() << ' ' << p.parks << ' ' << p.parkCars << ' ' << (p.conveyor ? p.conveyorCars : 0) << '\n';
}

int RunPlan() {
  std::cout << "map rank seed baskets colours ranges stack layers turn back free parks parkCars conveyor\n";
  for (const MapPlan& p : AllPlans()) PrintPlan(std::to_string(p.mapId), p);
  for (const VisitMap& v : AllVisitMaps()) PrintPlan(v.document, v.plan);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  dg::Log::SetStderrMuted(false);
  CLI::App cli{"dg-levelgen: make Dragonguard level maps from seeds and difficulty parameters"};
  cli.require_subcommand(1);

  std::string assets = DG_SOURCE_ASSETS, manifest = DG_LEVELGEN_MANIFEST;
  bool force = false;
  auto* all = cli.add_subcommand("all", "Regenerate every shipped map and both configuration documents");
  all->add_option("--assets", assets, "Asset folder to write into")->capture_default_str();
  all->add_option("--manifest", manifest, "Record of generated files")->capture_default_str();
  all->add_flag("--force", force, "Overwrite files edited by hand too");

  // Receives option values and is not itself the plan that gets generated. Apart from mapId, its
  // fields are read further down only when their option was given.
  MapPlan plan;
  std::string out;
  auto* one = cli.add_subcommand("map", "Print one map made from a seed and parameters");
  const CLI::Range share(0.0, 1.0);
  one->add_option("--from", plan.mapId, "Start from the shipped plan of this map id")
      ->check(CLI::Range(0, kShippedMaps - 1));
  int visitIndex = -1;
  auto* visit = one->add_option("--visit", visitIndex, "Start from the plan of the later visit at this level index")
                    ->excludes("--from");
  // The returned pointers are kept for count(), which tells a given option from an absent one even
  // when the value equals the default, as with `--seed 0`.
  auto* seed = one->add_option("--seed", plan.seed, "Seed");
  auto* baskets = one->add_option("--baskets", plan.baskets, "Baskets of the pile")
                      ->check(CLI::Range(1, static_cast<int>(LayerTypeData::kMaxBaskets)));
  auto* stack = one->add_option("--stack", plan.stackShare, "Share of baskets lying on others (0..1)")->check(share);
  auto* layers = one->add_option("--layers", plan.maxLayer, "Highest layer (0..2)")->check(CLI::Range(0, 2));
  auto* turn = one->add_option("--turn", plan.turnShare, "Share facing sideways")->check(share);
  auto* back = one->add_option("--back", plan.backShare, "Share facing away from the turrets")->check(share);
  auto* free = one->add_option("--free", plan.freeShare, "Share free at the start")->check(share);
  auto* parks = one->add_option("--parks", plan.parks, "Basket parks")
                    ->check(CLI::Range(0, static_cast<int>(LayerTypeData::kMaxParks)));
  auto* conveyor = one->add_flag("--conveyor", plan.conveyor, "Add a conveyor");
  one->add_option("--out", out, "Write to this file instead of printing");

  auto* verify = cli.add_subcommand("verify", "Check that the shipped files are the generator's output or hand edits");
  verify->add_option("--assets", assets, "Asset folder to compare")->capture_default_str();
  verify->add_option("--manifest", manifest, "Record of generated files")->capture_default_str();

  cli.add_subcommand("plan", "Print the difficulty plan of all maps");

  // On a parse error or a help request this macro returns from main, so the code below runs with
  // exactly one subcommand parsed.
  CLI11_PARSE(cli, argc, argv);

  if (all->parsed()) return RunAll(assets, manifest, force, false);
  // Force is false here: with it, hand-edited files would skip the kept branch and be reported as
  // stale.
  if (verify->parsed()) return RunAll(assets, manifest, false, true);
  if (one->parsed()) {
    // Explicit options override the shipped plan of --from.
    MapPlan p = PlanFor(plan.mapId);
    if (visit->count()) {
      const auto visits = AllVisitMaps();
      // Searches by level index, not by position, because the list leaves out levels where a map
      // is met for the first time.
      auto it = std::find_if(visits.begin(), visits.end(), [&](const VisitMap& v) { return v.index == visitIndex; });
      if (it == visits.end()) {
        std::cerr << "error: level index " << visitIndex << " is no later visit with a map of its own\n";
        return 1;
      }
      p = it->plan;
    }
    if (p.mapId == 0 && plan.mapId == 0 && baskets->count()) p.mapId = -1;  // not the tutorial
    // Overrides replace single fields without running the curve again: a new basket count leaves
    // the colours as planned. MinFree is worked out on demand, so it does follow: 10 baskets at a
    // share of 0.5 need 5 free.
    if (seed->count()) p.seed = plan.seed;
    if (baskets->count()) p.baskets = plan.baskets;
    if (stack->count()) p.stackShare = plan.stackShare;
    if (layers->count()) p.maxLayer = plan.maxLayer;
    if (turn->count()) p.turnShare = plan.turnShare;
    if (back->count()) p.backShare = plan.backShare;
    if (free->count()) p.freeShare = plan.freeShare;
    if (parks->count()) p.parks = plan.parks;
    if (conveyor->count()) p.conveyor = plan.conveyor;
    std::string error;
    auto made = GenerateMap(p, &error);
    if (!made) {
      std::cerr << "error: " << error << '\n';
      return 1;
    }
    const std::string text = MapText(made->map);
    // Errors go to stderr, so the printed map can be piped as it is. This path bypasses Writer: no
    // manifest entry is made, and an existing output file is overwritten without a hand-edit
    // check.
    if (out.empty()) {
      std::cout << text;
    } else if (!WriteFile(out, text)) {
      std::cerr << "error: cannot write " << out << '\n';
      return 1;
    }
    return 0;
  }
  // With one subcommand required and the other three handled above, `plan` is what remains.
  return RunPlan();
}

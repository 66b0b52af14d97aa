// The checks behind dg-levelcheck.
#include "LevelChecker.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include "PlaySimulation.h"

#include "BoundedLogCapture.h"
#include "core/BlockGraph.h"
#include "core/BoardLayout.h"
#include "core/Footprint.h"
#include "core/MapPlan.h"
#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "levelmodel/LevelMgr.h"
#include "levelmodel/config/CarColorRange.h"
#include "levelmodel/config/LevelConfig.h"
#include "levelmodel/map/BattleLayout.h"

using levelgen::BoardLayout;
using levelgen::Footprint;

namespace {

// Checks the level configurations and maps of an asset folder and gathers the results as faults,
// which fail the run, and notes, which do not. Run loads the two configuration documents, takes
// each map through CheckMap, does the same for maps that belong to a single visit, and judges the
// play order last from the ball counts gathered on the way. Within CheckMap each stage relies on
// the one before: JSON shape, typed map, geometry and rays, stocks, level model, simulated play. A
// document that cannot be used is held as null, and the checks that need it are left out.
constexpr int kColours = 8;
// Degrees to either side of a park's exit direction.
constexpr double kParkCone = 15.0;
// Revisits lighter than this share of the levels around them are noted: one map serves both
// visits and is sized for the first, where new players meet it.
constexpr double kLightRevisit = 0.6;

bool IsNumber(const nlohmann::json& j, const char* key) { return j.contains(key) && j.at(key).is_number(); }

// Returns an empty string for a sound vector, otherwise the end of a sentence that the caller puts
// after the field's path, as in "BasketTypeList[2].Pos has no finite y". Only the first bad
// component is named.
std::string CheckVector(const nlohmann::json& j) {
  if (!j.is_object()) return "is not an object with x, y and z";
  for (const char* k : {"x", "y", "z"})
    if (!IsNumber(j, k) || !std::isfinite(j.at(k).get<double>())) return fmt::format("has no finite {}", k);
  return {};
}

// Where a basket's way straight ahead meets the wall rectangle, as a distance; negative when the
// basket does not stand inside the walls.
double DistanceToWall(const Footprint& f) {
  const double x = f.cx, z = f.cz;
  if (x <= BattleLayout::Exact::kWallLeftX || x >= BattleLayout::Exact::kWallRightX ||
      z <= BattleLayout::Exact::kWallDownZ || z >= BattleLayout::Exact::kWallTopZ)
    return -1;
  const auto fw = f.Forward();
  // Each component of the direction can only reach the wall it points to, and the nearer of the
  // two hits is where the way leaves the rectangle. With the right wall 3 away, the top wall 8
  // away and a direction of (0.6, 0.8), the hits lie at 3 / 0.6 = 5 and 8 / 0.8 = 10, so the
  // result is 5. Components within 1e-9 of zero are passed over, as dividing by them would give
  // meaningless distances.
  double best = 1e18;
  if (fw.x > 1e-9) best = std::min(best, (BattleLayout::Exact::kWallRightX - x) / fw.x);
  if (fw.x < -1e-9) best = std::min(best, (BattleLayout::Exact::kWallLeftX - x) / fw.x);
  if (fw.z > 1e-9) best = std::min(best, (BattleLayout::Exact::kWallTopZ - z) / fw.z);
  if (fw.z < -1e-9) best = std::min(best, (BattleLayout::Exact::kWallDownZ - z) / fw.z);
  return best;
}

// Joins the basket indices with arrows: {2, 5, 2} becomes "2 -> 5 -> 2", and an empty cycle gives
// an empty text.
std::string CycleText(const std::vector<int>& cycle) {
  std::string text;
  for (size_t i = 0; i < cycle.size(); ++i) text += (i ? " -> " : "") + std::to_string(cycle[i]);
  return text;
}

}  // namespace

LevelChecker::LevelChecker(std::filesystem::path assets, int mapCount, int chainCap)
    : assets_(std::move(assets)), mapCount_(mapCount), chainCap_(chainCap) {}

// Counts each fault but lists only the first kMaxFaultsPerFile of a file. The count goes on past
// the cap because AddLeftOut works out the unlisted rest from it. The name is used as the key
// before it is moved into the list.
void LevelChecker::Add(std::string where, std::string what) {
  if (++faultsPerFile_[where] > kMaxFaultsPerFile) return;
  faults_.push_back({std::move(where), std::move(what)});
}

// Appends to the list directly, since Add would drop a line for a file that is already over its
// cap. It belongs after the last check, when the counts are final.
void LevelChecker::AddLeftOut() {
  for (const auto& [where, count] : faultsPerFile_)
    if (count > kMaxFaultsPerFile)
      faults_.push_back({where, fmt::format("... and {} more faults not listed", count - kMaxFaultsPerFile)});
}

// Returns true when no fault was found; notes do not change the result.
bool LevelChecker::Run() {
  faults_.clear();
  faultsPerFile_.clear();
  notes_.clear();
  ramp_.reset();
  // A count of 0 stands for a map that has yielded no balls, which CheckRamp takes as a reason not
  // to judge the play order.
  ballsByMap_.assign(static_cast<size_t>(mapCount_), 0);
  // Must come before the first LoadText, as the prefabs, documents and maps below are all looked
  // up under this root.
  dg::AssetDb::SetRoot(assets_);
  // An asset folder without the battle's prefabs (a bare set of maps) is checked against the
  // shapes the game ships; prefabs that are there must be sound.
  std::string shapeError;
  if (!dg::AssetDb::LoadText("Model/BoxEnter") && !dg::AssetDb::LoadText("Model/Box/box_blue")) {
    shapes_ = levelgen::BattleShapes::Default();
  } else {
    // When loading fails, shapes_ stays empty and CheckMap leaves out the ray checks, so the cause
    // is reported once and not again for each map.
    shapes_ = levelgen::BattleShapes::Load(&shapeError);
    if (!shapes_) Add("prefabs", shapeError);
  }
  // CheckDocuments indexes into both documents, so it runs only when both have loaded in a usable
  // form.
  if (LoadDocuments()) CheckDocuments();
  for (int id = 0; id < mapCount_; ++id) CheckMap("LevelMap_" + std::to_string(id), id, nullptr);
  // A visit's own map gets every check a map gets, with the visit's configuration.
  ballsByVisit_.clear();
  if (!theme0_.is_null())
    for (const Visit& visit : Visits())
      if (!visit.document.empty()) CheckMap(visit.document, levelgen::MapAtLevelIndex(visit.index), &visit);
  // Needs the ball counts of the shared maps and of the visits' own maps, so it follows both
  // loops.
  CheckRamp();
  AddLeftOut();
  return faults_.empty();
}

// Takes one map document through the stages, stopping where a later stage could not work on what
// it has. A null visit means the shared map of this id; otherwise the visit supplies the
// configuration and the level index, and its ball count is filed under that index.
void LevelChecker::CheckMap(const std::string& name, int id, const Visit* visit) {
  auto text = dg::AssetDb::LoadText("Refjson/" + name);
  if (!text) {
    Add(name, "missing (Refjson/" + name + ".json)");
    return;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    Add(name, std::string("does not parse: ") + e.what());
    return;
  }
  // The shape is checked on the raw JSON first, so that faults are reported by field and index
  // before the typed loader sees the document.
  if (!CheckShape(name, doc)) return;
  // Keeps the loader's first error line, which becomes the text of the fault if the map is
  // refused.
  BoundedLogCapture why(1);
  auto map = LayerTypeData::FromJsonText(*text, name);
  if (!map) {
    Add(name, why.errors().empty() ? std::string("is not a level map") : why.errors().front());
    return;
  }
  std::vector<Footprint> fps;
  for (const auto& b : map->BasketTypeList) fps.push_back(Footprint::Of(b));
  CheckGeometry(name, fps);
  if (shapes_) CheckBattleRays(name, *map, fps);
  CheckParks(name, *map);
  // Stocks, model and play all need the configuration. Returning here leaves the ball count at 0,
  // so the play order is not judged either.
  if (levelConfig_.is_null() || theme0_.is_null()) return;
  const size_t before = faults_.size();
  // Handed on to the model and the simulation so that both load the level as this visit; empty for
  // the shared map.
  const std::optional<int> at = visit ? std::optional<int>(visit->index) : std::nullopt;
  if (visit) CheckStocksOf(name, visit->key, *map);
  else CheckStocks(name, id, *map);
  const int balls = CheckWithModel(name, id, *map, at);
  if (visit) ballsByVisit_[visit->index] = balls;
  else ballsByMap_[static_cast<size_t>(id)] = balls;
  // Play only sound levels: a broken one would jam for reasons already reported.
  if (faults_.size() == before) CheckPlay(name, id, *map, at);
}

// ---- documents ------------------------------------------------------------------------------

bool LevelChecker::LoadDocuments() {
  // Goes on to the second document after a fault in the first, so that one run reports on both.
  bool ok = true;
  for (auto [name, target] : {std::pair{"LevelConfig", &levelConfig_}, std::pair{"theme0", &theme0_}}) {
    auto text = dg::AssetDb::LoadText(std::string("refdata/") + name);
    if (!text) {
      Add(name, "missing (refdata/" + std::string(name) + ".json)");
      ok = false;
      continue;
    }
    try {
      *target = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
      Add(name, std::string("does not parse: ") + e.what());
      *target = nullptr;
      ok = false;
      continue;
    }
    // Text such as "[]" or "3" parses without an exception but has no keys to look up, so it is
    // treated like a failed load.
    if (!target->is_object()) {
      Add(name, "is not a JSON object");
      *target = nullptr;
      ok = false;
    }
  }
  // The null test comes first because theme0 may just have failed above. The array is required
  // here, as CheckDocuments and CheckStocks read it without asking again.
  if (!theme0_.is_null() && !(theme0_.contains("values") && theme0_.at("values").is_array())) {
    Add("theme0", "has no \"values\" array");
    theme0_ = nullptr;
    ok = false;
  }
  return ok;
}

void LevelChecker::CheckDocuments() {
  const auto& values = theme0_.at("values");
  for (int id = 0; id < mapCount_; ++id) {
    // Goes by the number of maps and not by the length of the array: a short array is reported for
    // each id it lacks, and further entries are not looked at.
    if (static_cast<size_t>(id) >= values.size()) {
      Add("theme0", fmt::format("level id {} has no configuration (values holds {} entries)", id, values.size()));
      continue;
    }
    const auto& entry = values.at(static_cast<size_t>(id));
    if (!entry.is_array() || entry.size() < 2 || !entry.at(1).is_string()) {
      Add("theme0", fmt::format("values[{}] is not [level id, configuration key]", id));
      continue;
    }
    // The position in the array is the level id, and the first element merely repeats it:
    // values[7] should begin with 7.
    if (entry.at(0).is_number_integer() && entry.at(0).get<int>() != id)
      Add("theme0", fmt::format("values[{}] names level id {}", id, entry.at(0).get<int>()));
    const std::string key = entry.at(1).get<std::string>();
    if (!levelConfig_.contains(key))
      Add("theme0", fmt::format("level id {} names configuration \"{}\", which LevelConfig lacks", id, key));
  }
  // The "visits" list is optional; without it each level plays with the configuration of its map.
  if (auto visits = theme0_.find("visits"); visits != theme0_.end()) {
    if (!visits->is_array()) Add("theme0", "\"visits\" is not an array of [level index, configuration key]");
    else
      for (size_t i = 0; i < visits->size(); ++i) {
        const auto& entry = visits->at(i);
        // The tests are ordered so that type and size are known before an element is read.
        // Visits() applies the same conditions and silently passes over the entries reported here.
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 3) || !entry[0].is_number_integer() ||
            entry[0].get<int64_t>() < 0 || !entry[1].is_string() || (entry.size() == 3 && !entry[2].is_string())) {
          Add("theme0", fmt::format("visits[{}] is not [level index, configuration key] or [level index, "
                                    "configuration key, map document]",
                                    i));
          continue;
        }
        const std::string key = entry[1].get<std::string>();
        if (!levelConfig_.contains(key))
          Add("theme0", fmt::format("the visit at level index {} names configuration \"{}\", which LevelConfig lacks",
                                    entry[0].get<int64_t>(), key));
      }
  }
  // Takes in each configuration of the document, including those that no level names.
  for (const auto& [key, config] : levelConfig_.items()) CheckConfig(key, config);
}

void LevelChecker::CheckConfig(const std::string& key, const nlohmann::json& config) {
  const std::string where = "LevelConfig " + key;
  Varnel::LevelConfig parsed;
  try {
    parsed = config.get<Varnel::LevelConfig>();
  } catch (const nlohmann::json::exception& e) {
    Add(where, std::string("does not read as a level configuration: ") + e.what());
    return;
  }
  // Has 101 places so that a percentage is its own index; place 0 is not used.
  std::vector<bool> covered(101, false);
  for (size_t i = 0; i < parsed.carColor.size(); ++i) {
    std::string error;
    auto range = Varnel::CarColorRange::FromEntry(parsed.carColor[i], &error);
    if (!range) {
      Add(where, fmt::format("carColor[{}] {}", i, error));
      continue;
    }
    // The size is tested first, as the other conditions read both elements. An entry with a bad
    // colour range is still marked as covering its percentages below, so one mistake does not also
    // appear as a gap.
    if (range->Range.size() != 2 || range->Range[0] < 1 || range->Range[1] > kColours ||
        range->Range[0] > range->Range[1])
      Add(where, fmt::format("carColor[{}] allows no colours: its range must be two positions 1 to {}, first <= last",
                             i, kColours));
    // Clamped to 1 to 100 to stay inside the vector. Ranges may overlap, and one whose start lies
    // after its end covers nothing.
    for (int p = std::max(1, range->Start); p <= std::min(100, range->End); ++p) covered[static_cast<size_t>(p)] = true;
  }
  for (int p = 1; p <= 100; ++p) {
    if (covered[static_cast<size_t>(p)]) continue;
    // Gathers neighbouring gaps into one fault. With 1 to 40 and 61 to 100 covered, p stops at 41,
    // q runs on to 60, one fault names "41 to 60", and the loop resumes at 61. The test q < 100
    // has to stand before the look at q + 1, or the last step would read past the vector.
    int q = p;
    while (q < 100 && !covered[static_cast<size_t>(q + 1)]) ++q;
    Add(where, p == q ? fmt::format("colour ranges leave percentage {} uncovered", p)
                      : fmt::format("colour ranges leave percentages {} to {} uncovered", p, q));
    p = q;
  }
  // An empty list passes here; whether a stock may be empty depends on the map and is decided in
  // CheckStocksOf.
  auto badSizes = [](const std::vector<int32_t>& list) {
    return std::any_of(list.begin(), list.end(), [](int32_t s) { return s < 1 || s > 3; });
  };
  for (size_t j = 0; j < parsed.carpark.size(); ++j)
    if (badSizes(parsed.carpark[j])) Add(where, fmt::format("carpark[{}] holds a car size other than 1, 2 or 3", j));
  if (badSizes(parsed.transport)) Add(where, "transport holds a car size other than 1, 2 or 3");
}

// ---- maps -----------------------------------------------------------------------------------

bool LevelChecker::CheckShape(const std::string& name, const nlohmann::json& doc) {
  // The result compares the number of listed faults before and after, so the steps below can go on
  // after a fault and report several at once.
  const size_t before = faults_.size();
  if (!doc.is_object()) {
    Add(name, "is not a JSON object");
    return false;
  }
  // Checks the fields that baskets, parks and the conveyor share. It returns false only when the
  // item is not an object; with a bad field it still returns true, so the caller goes on to the
  // item's other fields.
  auto placement = [&](const std::string& at, const nlohmann::json& item) {
    if (!item.is_object()) {
      Add(name, at + " is not an object");
      return false;
    }
    for (const char* k : {"Pos", "Scale"}) {
      if (!item.contains(k)) {
        Add(name, fmt::format("{}.{} is missing", at, k));
        continue;
      }
      if (auto e = CheckVector(item.at(k)); !e.empty()) Add(name, fmt::format("{}.{} {}", at, k, e));
    }
    if (!IsNumber(item, "RotationY") || !std::isfinite(item.at("RotationY").get<double>()))
      Add(name, at + ".RotationY is missing or not a finite number");
    return true;
  };
  if (!doc.contains("BasketTypeList") || !doc.at("BasketTypeList").is_array() || doc.at("BasketTypeList").empty()) {
    Add(name, "BasketTypeList is missing, not a list or empty");
  } else {
    const auto& list = doc.at("BasketTypeList");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = fmt::format("BasketTypeList[{}]", i);
      // A non-object has no fields to read, and asking at() for one would throw.
      if (!placement(at, list[i])) continue;
      const auto& b = list[i];
      // The type is tested before the value is read, because get<int>() throws on a string and
      // would silently cut a fraction.
      if (!b.contains("ScaleType") || !b.at("ScaleType").is_number_integer() ||
          !BoardLayout::IsScaleType(b.at("ScaleType").get<int>()))
        Add(name, fmt::format("{}.ScaleType is {} (expected 4, 6 or 10)", at,
                              b.contains("ScaleType") ? b.at("ScaleType").dump() : "missing"));
      // The colour may be absent; only a value that is there is judged.
      if (b.contains("ColorType")) {
        const auto& c = b.at("ColorType");
        const bool ok = c.is_number_integer() &&
                        ((c.get<int>() >= 0 && c.get<int>() < kColours) || c.get<int>() == 999);
        if (!ok) Add(name, fmt::format("{}.ColorType is {} (expected 0 to 7 or 999)", at, c.dump()));
      }
    }
  }
  // An explicit null counts the same as an absent list: a map without parks.
  if (doc.contains("ParkingDataList") && !doc.at("ParkingDataList").is_null()) {
    const auto& list = doc.at("ParkingDataList");
    if (!list.is_array()) Add(name, "ParkingDataList is not a list");
    else
      for (size_t j = 0; j < list.size(); ++j) placement(fmt::format("ParkingDataList[{}]", j), list[j]);
  }
  if (doc.contains("ConveyerData") && !doc.at("ConveyerData").is_null())
    placement("ConveyerData", doc.at("ConveyerData"));
  return faults_.size() == before;
}

void LevelChecker::CheckGeometry(const std::string& name, const std::vector<Footprint>& fps) {
  for (size_t i = 0; i < fps.size(); ++i) {
    // Negative means that the basket stands on or outside the walls. A distance beyond the ray
    // length is a fault too, since a ray of that length would end before the wall.
    const double d = DistanceToWall(fps[i]);
    if (d < 0 || d > BattleLayout::Exact::kRayLength)
      Add(name, fmt::format("basket {} at ({}, {}): its way ahead reaches no wall", i, fps[i].cx, fps[i].cz));
    // The corners are those of the turned footprint, with a slack of 1e-4 for rounding on the
    // edge. The break keeps it to one fault per basket, however many corners stick out.
    for (const auto& c : fps[i].Corners())
      if (c.x < BattleLayout::Exact::kBoardMinX - 1e-4 || c.x > BattleLayout::Exact::kBoardMaxX + 1e-4 ||
          c.z < BattleLayout::Exact::kBoardMinZ - 1e-4 || c.z > BattleLayout::Exact::kBoardMaxZ + 1e-4) {
        Add(name, fmt::format("basket {} reaches beyond the board", i));
        break;
      }
    // Starting at i + 1 visits each pair once, which suffices because overlap works both ways.
    for (size_t j = i + 1; j < fps.size(); ++j) {
      if (!levelgen::Overlaps(fps[i], fps[j])) continue;
      const double rise = std::abs(fps[i].y - fps[j].y);
      // Two overlapping baskets count as lying at the same height below a rise of 0.001, which is
      // a fault in itself. Above that they form a stack, which needs at least kMinStackRise, less
      // the same slack.
      if (rise < 1e-3) Add(name, fmt::format("baskets {} and {} overlap at height {}", i, j, fps[i].y));
      else if (rise < BoardLayout::kMinStackRise - 1e-3)
        Add(name, fmt::format("baskets {} and {} lie on each other only {:.2f} apart (at least {})", i, j, rise,
                              BoardLayout::kMinStackRise));
    }
  }
  // The battle's own rays and pins: a cycle there leaves the baskets in it stuck for good.
  const auto battle = levelgen::BuildGraph(fps, levelgen::Relation::Battle, 0);
  // Lists a single cycle per map, so another may appear once this one has been broken up.
  if (auto cycle = battle.FindCycle())
    Add(name, "baskets wait for each other in the battle (rays and stacking): " + CycleText(*cycle));
}

// Compares who blocks whom under the level model's corridors and under the battle's rays, and
// reports baskets that parks shut in. It requires shapes_ to be loaded, and fps must hold the
// footprints in the order of the map's baskets, as both are read with the same index.
void LevelChecker::CheckBattleRays(const std::string& name, const LayerTypeData& map,
                                   const std::vector<Footprint>& fps) {
  using levelgen::BattleWaits;
  const auto& s = *shapes_;
  const auto& baskets = map.BasketTypeList;
  const size_t n = baskets.size();
  // Two parallel lists: parkOf[k] is the index of the park that solid k belongs to, as one park
  // may consist of several solids.
  std::vector<levelgen::Solid> parkSolids;
  std::vector<size_t> parkOf;
  for (size_t j = 0; j < map.ParkingDataList.size(); ++j)
    for (const auto& solid : s.ParkSolids(map.ParkingDataList[j])) {
      parkSolids.push_back(solid);
      parkOf.push_back(j);
    }
  // Gives the index of the first park that the basket's rays meet, or -1 for none.
  auto meetsPark = [&](const BasketArrangeData& b) -> int {
    for (size_t k = 0; k < parkSolids.size(); ++k)
      if (levelgen::RaysMeet(b, parkSolids[k])) return static_cast<int>(parkOf[k]);
    return -1;
  };
  // Parks never leave: a basket whose rays meet one is stuck for good.
  std::vector<int> parkMet(n);
  for (size_t i = 0; i < n; ++i) {
    parkMet[i] = meetsPark(baskets[i]);
    if (parkMet[i] >= 0) Add(name, fmt::format("basket {} can never leave: its exit rays meet park {}", i, parkMet[i]));
  }
  for (size_t j = 0; j < map.ParkingDataList.size(); ++j)
    for (ScaleType size : {ScaleType::Small, ScaleType::Large}) {
      const BasketArrangeData out = s.ParkBasket(map.ParkingDataList[j], size);
      if (int k = meetsPark(out); k >= 0 && k != static_cast<int>(j)) {
        Add(name, fmt::format("the baskets of park {} can never leave: their exit rays meet park {}", j, k));
        // One fault per park is enough, even if both sizes are blocked.
        break;
      }
    }
  // Single-precision rounding must not decide a pair.
  constexpr double kEps = 0.01;
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < n; ++k) {
      // Both orders of a pair are tested, because i standing in the way of k says nothing about k
      // standing in the way of i.
      if (i == k) continue;
      if (levelgen::NearModelThreshold(baskets[i], baskets[k], kEps))
        Add(name, fmt::format("baskets {} and {} sit within {} of the level model's corridor threshold", i, k, kEps));
      if (levelgen::NearBattleThreshold(s, baskets[i], baskets[k], kEps))
        Add(name, fmt::format("baskets {} and {} sit within {} of the battle's ray threshold", i, k, kEps));
    }
  // Free at the start: the model by its corridors on any height, the battle by rays and pins.
  auto stacked = [&](size_t i) {
    // A raised basket counts as stacked by its height alone; one on the ground counts when it
    // overlaps a basket at another height.
    if (baskets[i].Pos.y > 1e-3) return true;
    for (size_t k = 0; k < n; ++k)
      if (k != i && std::abs(baskets[k].Pos.y - baskets[i].Pos.y) > 1e-3 && levelgen::Overlaps(fps[i], fps[k]))
        return true;
    return false;
  };
  int modelFree = 0, battleFree = 0;
  std::vector<size_t> apart;
  for (size_t i = 0; i < n; ++i) {
    // The battle verdict starts out false for a basket that a park blocks, a case the model's side
    // of this comparison does not include. sameHeightOnly turns false as soon as the two rules
    // disagree about a basket at the same height, so true means that no such disagreement was
    // found.
    bool model = true, battle = parkMet[i] < 0, sameHeightOnly = true;
    for (size_t k = 0; k < n; ++k) {
      if (i == k) continue;
      const bool m = levelgen::ModelBlocks(fps[i], fps[k], 0);
      const bool b = BattleWaits(s, baskets[i], baskets[k]);
      model = model && !m;
      battle = battle && !b;
      if (m != b && std::abs(baskets[i].Pos.y - baskets[k].Pos.y) < 1e-3) sameHeightOnly = false;
    }
    modelFree += model;
    battleFree += battle;
    if (model != battle) {
      // A different verdict is a fault only if the rules disagree at one height and the basket is
      // not part of a stack. A basket held by a park alone gets no second fault here, as the park
      // was reported above.
      if (!sameHeightOnly && !stacked(i))
        Add(name, fmt::format("basket {} is {} to the level model but {} in the battle, with no stack to explain it", i,
                              model ? "free" : "blocked", battle ? "free" : "blocked"));
      // Collects each basket with differing verdicts, whether or not it was a fault, for the note
      // below.
      apart.push_back(i);
    }
  }
  // A difference between model and battle is worth knowing but does not fail the run by itself, so
  // it becomes a note.
  if (!apart.empty()) {
    std::string list;
    for (size_t i : apart) list += (list.empty() ? "" : ", ") + std::to_string(i);
    notes_.push_back({name, fmt::format("{} free in the level model, {} in the battle (baskets {}: stacked)", modelFree,
                                        battleFree, list)});
  }
}

void LevelChecker::CheckParks(const std::string& name, const LayerTypeData& map) {
  auto inside = [](const BaseArrangeData& d) {
    return d.Pos.x > BattleLayout::Exact::kWallLeftX && d.Pos.x < BattleLayout::Exact::kWallRightX &&
           d.Pos.z > BattleLayout::Exact::kWallDownZ && d.Pos.z < BattleLayout::Exact::kWallTopZ;
  };
  if (map.ConveyerData && !inside(*map.ConveyerData)) Add(name, "the conveyor stands outside the walls");
  for (size_t j = 0; j < map.ParkingDataList.size(); ++j) {
    const auto& park = map.ParkingDataList[j];
    if (!inside(park)) Add(name, fmt::format("park {} stands outside the walls", j));
    // The rotation is in degrees and turns from +z towards +x: 0 gives the direction (0, 1) in x
    // and z, 90 gives (1, 0).
    const double rad = park.RotationY * std::numbers::pi / 180;
    const double fx = std::sin(rad), fz = std::cos(rad);
    bool found = false;
    for (const auto& b : map.BasketTypeList) {
      const double vx = b.Pos.x - park.Pos.x, vz = b.Pos.z - park.Pos.z;
      const double len = std::hypot(vx, vz);
      // A basket on the park's own position has no direction and counts as straight ahead, which
      // avoids a division by zero. The clamp keeps a cosine that rounding has pushed past 1 from
      // turning acos into NaN. For a park at rotation 0, a basket 1 aside and 4 ahead lies at
      // about 14.0 degrees and is a target; 1 aside and 3 ahead gives about 18.4 and is not.
      const double angle = len < 1e-7
                               ? 0
                               : std::acos(std::clamp((vx * fx + vz * fz) / len, -1.0, 1.0)) * 180 / std::numbers::pi;
      found = found || angle <= kParkCone;
    }
    if (!found) Add(name, fmt::format("park {} has no target basket within {} degrees of its exit", j, kParkCone));
  }
}

// Checks a shared map against its own configuration and against that of each visit that plays it,
// since one map may be met with different stocks.
void LevelChecker::CheckStocks(const std::string& name, int mapId, const LayerTypeData& map) {
  const auto& values = theme0_.at("values");
  // The entry is tested again because the map checks go on after CheckDocuments has found faults
  // in it.
  if (static_cast<size_t>(mapId) >= values.size() || !values[static_cast<size_t>(mapId)].is_array() ||
      values[static_cast<size_t>(mapId)].size() < 2 || !values[static_cast<size_t>(mapId)][1].is_string())
    return;  // reported with theme0
  CheckStocksOf(name, values[static_cast<size_t>(mapId)][1].get<std::string>(), map);
  // A visit's own configuration must stock the same parks and conveyor (a visit with its own map
  // is checked against that map).
  for (const Visit& visit : Visits())
    if (visit.document.empty() && levelgen::MapAtLevelIndex(visit.index) == mapId) CheckStocksOf(name, visit.key, map);
}

// Gives the map document of the first visit at this level index, or an empty string if there is no
// such visit or it plays the shared map.
std::string LevelChecker::VisitDocument(int index) const {
  for (const Visit& visit : Visits())
    if (visit.index == index) return visit.document;
  return {};
}

// Reads the usable entries of the optional list. An entry of two elements gets an empty document
// name, which the callers take to mean that the visit plays the shared map.
std::vector<LevelChecker::Visit> LevelChecker::Visits() const {
  std::vector<Visit> out;
  auto visits = theme0_.find("visits");
  if (visits == theme0_.end() || !visits->is_array()) return out;
  for (const auto& entry : *visits)
    if (entry.is_array() && (entry.size() == 2 || (entry.size() == 3 && entry[2].is_string())) &&
        entry[0].is_number_integer() && entry[0].get<int64_t>() >= 0 && entry[1].is_string())
      out.push_back({entry[0].get<int>(), entry[1].get<std::string>(),
                     entry.size() == 3 ? entry[2].get<std::string>() : std::string()});
  return out;
}

void LevelChecker::CheckStocksOf(const std::string& name, const std::string& key, const LayerTypeData& map) {
  // An unknown key is left to CheckDocuments, which reports it with the level or visit that names
  // it.
  if (!levelConfig_.contains(key)) return;
  Varnel::LevelConfig config;
  try {
    config = levelConfig_.at(key).get<Varnel::LevelConfig>();
  } catch (const nlohmann::json::exception&) {
    return;  // reported with LevelConfig
  }
  const size_t parks = map.ParkingDataList.size();
  // Only a shortage is a fault; stocks beyond the number of parks are accepted.
  if (config.carpark.size() < parks)
    Add(name, fmt::format("has {} parks but configuration \"{}\" stocks {}", parks, key, config.carpark.size()));
  // Bounded by the shorter of the two lists: parks without a stock were reported above, and stocks
  // without a park do not matter.
  for (size_t j = 0; j < std::min(parks, config.carpark.size()); ++j)
    if (config.carpark[j].empty()) Add(name, fmt::format("park {} has an empty stock in configuration \"{}\"", j, key));
  if (map.ConveyerData && config.transport.empty())
    Add(name, fmt::format("has a conveyor but configuration \"{}\" stocks none", key));
  // For the conveyor both directions are faults: one without a stock, and a stock without a
  // conveyor.
  if (!map.ConveyerData && !config.transport.empty())
    Add(name, fmt::format("has no conveyor but configuration \"{}\" stocks one", key));
}

// Builds the level with the game's own level model and turns its logged errors into faults.
// Returns the number of balls, which CheckRamp uses as the weight of the level.
int LevelChecker::CheckWithModel(const std::string& name, int mapId, const LayerTypeData& map,
                                 std::optional<int> visit) {
  dg::Engine::Reset();  // a fresh, empty store: the colours are drawn as on a new install
  // Set up before the model is fetched and initialised, so that errors logged during Init are
  // reported as well as those from loading.
  BoundedLogCapture capture(kMaxModelErrors);
  Varnel::LevelMgr* model = Varnel::LevelMgr::Instance();
  model->Init();
  auto level = model->LoadLevel(map, mapId, false, visit);
  for (const auto& text : capture.errors()) Add(name, "level model: " + text);
  if (capture.dropped() > 0) Add(name, fmt::format("level model: ... and {} more errors", capture.dropped()));
  for (const Varnel::BusInfo* car : level->normalCarInfoList)
    if (car->Path <= 0)
      Add(name, fmt::format("car {} has blocking depth {}: the pile is too deep", car->UUID, car->Path));
  if (level->allPersonAmount2 <= 0) Add(name, "the level model makes no balls");
  // Never negative, so that 0 remains the one value for a level without a usable count.
  return std::max(0, level->allPersonAmount2);
}

// ---- play order -----------------------------------------------------------------------------

void LevelChecker::CheckRamp() {
  // The level manager's order names all its maps; a partial set has no play order to judge.
  if (mapCount_ != levelgen::kShippedMaps) return;
  // A single missing count would distort the medians of the levels around it, so the whole
  // judgement is dropped; the cause has been reported with the map or its documents.
  if (std::find(ballsByMap_.begin(), ballsByMap_.end(), 0) != ballsByMap_.end()) return;
  // A visit's own map that did not build leaves no ball count to judge the ramp by.
  for (const auto& [index, balls] : ballsByVisit_)
    if (balls == 0) return;
  ramp_ = PlayOrderRamp::Build(levelgen::MapAtLevelIndex, ballsByMap_, ballsByVisit_);
  // A spike is a fault, filed under the document that would have to change: the visit's own map,
  // or else the shared one. With 300 balls where the levels around have a median of 200, the ratio
  // shown is 1.50.
  for (const RampLevel* spike : ramp_->Spikes())
    Add(spike->ownMap ? VisitDocument(spike->index) : "LevelMap_" + std::to_string(spike->mapId),
        fmt::format("{} at level index {} with {} balls, {:.2f} times the median of the levels around it ({})",
                    spike->ownMap ? "played" : "first met", spike->index, spike->balls, spike->ratio,
                    spike->neighbourMedian));
  // A light revisit is only noted, as the map cannot grow for it without growing for the first
  // visit too. With 50 balls against a median of 100 the ratio is 0.5 and is noted; exactly 0.6 is
  // not.
  for (const RampLevel& level : ramp_->levels)
    if (!level.firstVisit && level.ratio < kLightRevisit)
      notes_.push_back({"LevelMap_" + std::to_string(level.mapId),
                        fmt::format("met again at level index {} with {} balls, {:.2f} of the median around it ({})",
                                    level.index, level.balls, level.ratio, level.neighbourMedian)});
}

void LevelChecker::CheckPlay(const std::string& name, int mapId, const LayerTypeData& map, std::optional<int> visit) {
  // Plays the level under the given chain cap, with the same visit index that the model was loaded
  // with. If the play does not clear the level, its own account of where it got stuck ends the
  // fault's text.
  const PlayResult play = SimulatePlay(map, mapId, chainCap_, visit);
  if (!play.cleared)
    Add(name, fmt::format("cannot be played through with six turret slots and at most {} balls in the chains: {}",
                          chainCap_, play.stuck));
}

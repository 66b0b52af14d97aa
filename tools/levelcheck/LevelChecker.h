// Validates level maps (the map ids' and those theme0 gives later visits) and the two
// configuration documents under an asset root: JSON shape
// and enumeration values, footprints, exits, blocking cycles (as the level model and as the
// battle see them), park targets, colour ranges, park and conveyor stocks, that every level id
// has a configuration, and that each level can be played through with six turret slots. Each
// fault is one line naming the file and what is wrong.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayOrderRamp.h"
#include "core/BattleRays.h"
#include "levelmodel/map/LayerTypeData.h"

class LevelChecker {
 public:
  struct Fault {
    std::string where;  // "LevelMap_12", "LevelConfig Park_3", "theme0"
    std::string what;
  };

  // Most faults listed for one file; the rest are counted in one closing line, so a huge map
  // cannot fill the report (or the memory) with one line per basket.
  static constexpr size_t kMaxFaultsPerFile = 100;
  // Most live balls the chains may hold while a level is played through greedily.
  static constexpr int kDefaultChainCap = 60;

  // Checks map ids 0 to mapCount - 1 against the documents under `assets`.
  LevelChecker(std::filesystem::path assets, int mapCount, int chainCap = kDefaultChainCap);

  // Runs every check; true when there is no fault. Builds each level with the level model on a
  // fresh engine, so the caller's engine is replaced.
  bool Run();
  const std::vector<Fault>& faults() const { return faults_; }
  // Findings that are not faults: where the level model and the battle see different baskets
  // free at the start, on stacks only, and revisits much lighter than the levels around them.
  const std::vector<Fault>& notes() const { return notes_; }
  // Ball counts in play order; set when the whole shipped set of maps was checked and built.
  const std::optional<PlayOrderRamp>& ramp() const { return ramp_; }

 private:
  // Most level-model errors kept per map.
  static constexpr size_t kMaxModelErrors = 20;

  void Add(std::string where, std::string what);
  // Closes the report: the count of faults left out per file.
  void AddLeftOut();

  bool LoadDocuments();
  void CheckDocuments();
  void CheckConfig(const std::string& key, const nlohmann::json& config);
  // Shape of the raw map document; false when it cannot be read as a map.
  bool CheckShape(const std::string& name, const nlohmann::json& doc);
  // `fps` are the footprints of the map's baskets, in order.
  void CheckGeometry(const std::string& name, const std::vector<levelgen::Footprint>& fps);
  // The battle's exit rays against baskets and parks built from the prefabs' colliders: baskets
  // that can never leave, pairs on a rule's threshold, and where model and battle disagree.
  void CheckBattleRays(const std::string& name, const LayerTypeData& map, const std::vector<levelgen::Footprint>& fps);
  void CheckParks(const std::string& name, const LayerTypeData& map);
  void CheckStocks(const std::string& name, int mapId, const LayerTypeData& map);
  void CheckStocksOf(const std::string& name, const std::string& key, const LayerTypeData& map);
  // theme0's well-formed "visits" entries.
  struct Visit {
    int index = 0;
    std::string key;
    std::string document;  // the visit's own map document; empty when it plays the map id's
  };
  std::vector<Visit> Visits() const;
  // The own map document of the visit at a level index; empty when it has none.
  std::string VisitDocument(int index) const;
  // Every check of one map document; `visit` is set for a visit's own map.
  void CheckMap(const std::string& name, int mapId, const Visit* visit);
  // The model's ball count of the map; 0 when it did not build.
  int CheckWithModel(const std::string& name, int mapId, const LayerTypeData& map, std::optional<int> visit);
  void CheckPlay(const std::string& name, int mapId, const LayerTypeData& map, std::optional<int> visit);
  // First visits far heavier than the levels around them, in the level manager's play order.
  void CheckRamp();

  std::filesystem::path assets_;
  int mapCount_;
  int chainCap_;
  nlohmann::json levelConfig_;
  nlohmann::json theme0_;
  std::vector<Fault> faults_;
  std::map<std::string, size_t> faultsPerFile_;
  std::vector<Fault> notes_;
  std::optional<levelgen::BattleShapes> shapes_;
  std::vector<int> ballsByMap_;      // from the level model; 0 where the map did not build
  std::map<int, int> ballsByVisit_;  // of the visits with their own maps, by level index
  std::optional<PlayOrderRamp> ramp_;
};

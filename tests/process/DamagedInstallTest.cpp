// A damaged install, one file at a time: a copy of the assets with one map, road, window
// template, scene, table, sound or sprite deleted, emptied, cut short or made nonsense, played
// by the bot through --assets. Each case ends with a message and either a game that goes on or
// a start that is refused; none hangs, crashes or passes in silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

// How a file is damaged.
using Damage = std::function<void(const fs::path&)>;
const Damage kDelete = [](const fs::path& p) { fs::remove(p); };
const Damage kEmpty = [](const fs::path& p) { Write(p, ""); };
const Damage kTruncate = [](const fs::path& p) {
  const std::string text = Read(p);
  Write(p, text.substr(0, text.size() / 2));
};
Damage EditJson(std::function<void(Json&)> edit) {
  return [edit](const fs::path& p) {
    Json j = Json::parse(Read(p));
    edit(j);
    Write(p, j.dump());
  };
}
// The first dragon's path points of a road.
Damage RoadPoints(Json points) {
  return EditJson([points](Json& road) {
    Json* node = &road;
    for (const char* name : {"Dragon", "dragon_0", "Spline"})
      for (Json& c : (*node)["children"])
        if (c["name"] == name) {
          node = &c;
          break;
        }
    for (Json& c : (*node)["components"])
      if (c["type"] == "SplineCurve") c["properties"]["points"] = points;
  });
}

// What the run must end with.
enum class Outcome {
  Refused,    // the start is refused with a message naming the file, non-zero exit
  LevelLost,  // the damaged level is told of and skipped; the levels after it are won; the run fails
  Plays,      // the game plays on and wins
};

struct Case {
  const char* name;
  const char* file;  // under the copied asset folder
  Damage damage;
  Outcome outcome;
  std::string expect;  // a text the output must hold (the file's name or the game's message)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The shipped files through levels 0-3: level 0 plays map 0 on road Easy_1 (as do levels 1
// and 2), level 3 plays map 4 on road Easy_2.
std::vector<Case> Cases() {
  const std::string map0 = "Level 0 map 0 road Easy_1: cannot be played, level map Refjson/LevelMap_0";
  const std::string road = "Level 0 map 0 road Easy_1: cannot be played, road Map/Road/Easy_1";
  return {
      {"MapDeleted", "Refjson/LevelMap_0.json", kDelete, Outcome::LevelLost, map0},
      {"MapEmpty", "Refjson/LevelMap_0.json", kEmpty, Outcome::LevelLost, map0},
      {"MapTruncated", "Refjson/LevelMap_0.json", kTruncate, Outcome::LevelLost, map0},
      {"MapParksNotAList", "Refjson/LevelMap_0.json", EditJson([](Json& j) { j["ParkingDataList"] = "x"; }),
       Outcome::LevelLost, map0},
      {"MapWithoutBaskets", "Refjson/LevelMap_0.json", EditJson([](Json& j) { j["BasketTypeList"] = Json::array(); }),
       Outcome::LevelLost, map0 + " holds no baskets"},
      {"RoadDeleted", "Map/Road/Easy_1.json", kDelete, Outcome::LevelLost, road},
      {"RoadTruncated", "Map/Road/Easy_1.json", kTruncate, Outcome::LevelLost, road},
      {"RoadSplineEmpty", "Map/Road/Easy_1.json", RoadPoints(Json::array()), Outcome::LevelLost, road},
      {"RoadSplineOnePoint", "Map/Road/Easy_1.json", RoadPoints({{1, 0, 2}}), Outcome::LevelLost, road},
      {"RoadSplinePointsEqual", "Map/Road/Easy_1.json", RoadPoints({{1, 0, 2}, {1, 0, 2}, {1, 0, 2}}),
       Outcome::LevelLost, road + ": Dragon/dragon_0/Spline has no length"},
      {"RoadSplineHuge", "Map/Road/Easy_1.json", RoadPoints({{1e308, 0, 2}, {-1e308, 0, 2}}), Outcome::LevelLost,
       road + ": Dragon/dragon_0/Spline point 0 lies off the playing field"},
      {"GameOverWindowDeleted", "ui/Win_GameOverWindow.json", kDelete, Outcome::Refused,
       "ui/Win_GameOverWindow.json is missing"},
      {"NewbiePackWindowTruncated", "ui/Win_NewbiePackWindow.json", kTruncate, Outcome::Refused,
       "ui/Win_NewbiePackWindow.json is damaged"},
      {"BattleWindowEmpty", "ui/Win_BattleWindow.json", kEmpty, Outcome::Refused,
       "ui/Win_BattleWindow.json is damaged"},
      {"ShopWindowDeleted", "ui/Win_ShopWindow.json", kDelete, Outcome::Refused, "ui/Win_ShopWindow.json is missing"},
      {"PauseWindowWithoutItsWindow", "ui/Win_PauseWindow.json",
       EditJson([](Json& j) { j["components"] = Json::array(); }), Outcome::Refused,
       "ui/Win_PauseWindow.json is damaged: it carries no PauseWindow"},
      {"MaskDeleted", "ui/WindowMask.json", kDelete, Outcome::Refused, "ui/WindowMask.json is missing"},
      {"BattleSceneTruncated", "Map/Map.json", kTruncate, Outcome::Refused, "Map/Map.json is damaged"},
      {"MenuSceneDeleted", "Model/MainUI_scene.json", kDelete, Outcome::Refused, "Model/MainUI_scene.json is missing"},
      {"LevelConfigEmpty", "refdata/LevelConfig.json", kEmpty, Outcome::Refused, "refdata/LevelConfig.json is damaged"},
      {"LevelIndexDeleted", "refdata/theme0.json", kDelete, Outcome::Refused, "refdata/theme0.json is missing"},
      {"LevelIndexNamesNoConfiguration", "refdata/theme0.json",
       EditJson([](Json& j) { j["values"][1][1] = "NoSuchConfiguration"; }), Outcome::LevelLost,
       "Level 1 map 1 road Easy_1: cannot be played, level configuration"},
      {"VisitMapMissing", "refdata/theme0.json", EditJson([](Json& j) {
         j["visits"] = Json::array({Json::array({1, j["values"][1][1], "LevelMap_1_at1"})});
       }),
       Outcome::LevelLost,
       "Level 1 map 1 road Easy_1: cannot be played, level map Refjson/LevelMap_1_at1 is missing or damaged"},
      {"VisitMapDamaged", "refdata/theme0.json",
       [](const fs::path& p) {
         EditJson([](Json& j) {
           j["visits"] = Json::array({Json::array({1, j["values"][1][1], "LevelMap_1_at1"})});
         })(p);
         const std::string map = Read(p.parent_path().parent_path() / "Refjson/LevelMap_1.json");
         Write(p.parent_path().parent_path() / "Refjson/LevelMap_1_at1.json", map.substr(0, map.size() / 2));
       },
       Outcome::LevelLost,
       "Level 1 map 1 road Easy_1: cannot be played, level map Refjson/LevelMap_1_at1 is missing or damaged"},
      {"BasketTemplateDeleted", "Model/Box/box_red.json", kDelete, Outcome::Refused,
       "Model/Box/box_red.json is missing"},
      {"PrincessTruncated", "Model/Dragon/PrincessRoot.json", kTruncate, Outcome::Refused,
       "Model/Dragon/PrincessRoot.json is damaged"},
      {"BreakEffectEmpty", "Particle/breakFX_blue.json", kEmpty, Outcome::Refused,
       "Particle/breakFX_blue.json is damaged"},
      {"CollectTableTruncated", "refdata/collect.txt", kTruncate, Outcome::Plays, ""},
      {"CollectTableEmpty", "refdata/collect.txt", kEmpty, Outcome::Plays, "error RefCollect key:1"},
      {"SignTableDeleted", "refdata/sign.txt", kDelete, Outcome::Plays, "refdata/sign"},
      {"SoundTruncated", "Sound/fire.wav", kTruncate, Outcome::Plays, ""},
      {"SoundDeleted", "Sound/music_battle.wav", kDelete, Outcome::Plays, ""},
      {"SpriteTruncated", "Atlas/UI/btn_green.png", kTruncate, Outcome::Plays, ""},
      {"SpriteDeleted", "Atlas/UI/panel.png", kDelete, Outcome::Plays, ""},
  };
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class DamagedInstallTest : public ::testing::TestWithParam<Case> {
 protected:
  // A full copy of the game's assets, sprites included, to damage.
  fs::path CopyAssets() const {
    const fs::path copy = dir.path() / "assets";
    fs::copy(DG_SOURCE_ASSETS, copy, fs::copy_options::recursive);
    fs::copy(fs::path(DG_GENERATED_ASSETS) / "Atlas", copy / "Atlas", fs::copy_options::recursive);
    return copy;
  }
  // The bot over levels 0-3 on `assets`; a run that does not end within a minute is killed.
  std::pair<int, std::string> Play(const fs::path& assets) const {
    return dgtest::RunCommand("timeout -s KILL 60 " + std::string(DG_GAME_EXE) +
                              " --headless --autoplay --levels 0-3 --assets " + Quote(assets) + " --data-dir " +
                              Quote(dir.path() / "data"));
  }
  dgtest::TempDir dir;
};

TEST_P(DamagedInstallTest, EndsWithAMessageAndAGameThatGoesOnOrARefusedStart) {
  const Case& c = GetParam();
  const fs::path assets = CopyAssets();
  ASSERT_TRUE(fs::exists(assets / c.file)) << c.file;
  c.damage(assets / c.file);
  auto [code, out] = Play(assets);
  // 128 and above: killed by a signal, a crash or the minute running out.
  ASSERT_TRUE(code >= 0 && code < 128) << "exit " << code << "\n" << out;
  if (!c.expect.empty()) {
    EXPECT_NE(out.find(c.expect), std::string::npos) << c.expect << "\n" << out;
  }
  switch (c.outcome) {
    case Outcome::Refused:
      EXPECT_EQ(code, 1) << out;
      EXPECT_NE(out.find("Cannot start: The game's assets in"), std::string::npos) << out;
      EXPECT_EQ(out.find("Autoplay summary"), std::string::npos) << out;
      EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.sqlite")) << "a refused start touched the store";
      break;
    case Outcome::LevelLost:
      EXPECT_EQ(code, 1) << out;
      EXPECT_NE(out.find("Level 3 map 4 road Easy_2: won"), std::string::npos) << out;
      break;
    case Outcome::Plays:
      EXPECT_EQ(code, 0) << out;
      EXPECT_NE(out.find("Autoplay summary: 4 of 4 levels won"), std::string::npos) << out;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAssetKind, DamagedInstallTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Without the bot the damaged level is the player's to skip: the run itself ends as usual.
TEST_F(DamagedInstallTest, APlayerMeetingADamagedLevelGoesOnAndTheRunEndsAsUsual) {
  const fs::path assets = CopyAssets();
  fs::remove(assets / "Refjson/LevelMap_0.json");
  auto [code, out] = dgtest::RunCommand("timeout -s KILL 60 " + std::string(DG_GAME_EXE) +
                                        " --headless --frames 120 --assets " + Quote(assets) + " --data-dir " +
                                        Quote(dir.path() / "data"));
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Level 0 cannot be played: level map Refjson/LevelMap_0 is missing or damaged"), std::string::npos)
      << out;
}

// A folder that is not the game's assets at all is refused before anything starts.
TEST(ForeignAssetFolder, IsRefusedWithAMessage) {
  dgtest::TempDir dir;
  dir.Write("unrelated/notes.txt", "shopping list");
  dir.Write("unrelated/ui/readme.md", "# not a game");
  for (const fs::path& folder : {dir.path() / "empty", dir.path() / "unrelated"}) {
    fs::create_directories(folder);
    auto [code, out] = dgtest::RunCommand("timeout -s KILL 60 " + std::string(DG_GAME_EXE) + " --headless --assets " +
                                          Quote(folder) + " --data-dir " + Quote(dir.path() / "data") + " --frames 60");
    EXPECT_EQ(code, 1) << folder << "\n" << out;
    EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.sqlite")) << "a refused start touched the store";
    EXPECT_NE(out.find("Cannot start: The folder " + folder.string() + " is not the game's assets"), std::string::npos)
        << out;
  }
}

}  // namespace

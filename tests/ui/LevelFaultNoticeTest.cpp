// A level whose map or road is damaged is not built: the pause window tells of it, logs the
// file, and lets the player go on to the next level or home. The bot, meeting one, reports it
// and goes on; a window that cannot be made never stops it with a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/autoplay/BotStart.h"
#include "app/autoplay/LevelFlow.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "dragon/LevelOverGate.h"
#include "engine/assets/AssetDb.h"
#include "support/TempDir.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return Json::parse(in);
}
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::trunc) << text; }

Json& PathNode(Json& road) {
  Json* node = &road;
  for (const char* name : {"Dragon", "dragon_0", "Spline"})
    for (Json& c : (*node)["children"])
      if (c["name"] == name) {
        node = &c;
        break;
      }
  return *node;
}

void SetRoadPoints(const fs::path& road, const Json& points) {
  Json j = ReadJson(road);
  for (Json& c : PathNode(j)["components"])
    if (c["type"] == "SplineCurve") c["properties"]["points"] = points;
  WriteText(road, j.dump());
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& assets)> apply;
  const char* logged;    // what the log says is wrong, with the file's name
  bool nextAlsoDamaged;  // level 1 shares the damaged file
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const fs::path kMap0 = "Refjson/LevelMap_0.json";
const fs::path kRoad = "Map/Road/Easy_1.json";

std::vector<Damage> Damages() {
  return {
      {"MapMissing", [](const fs::path& a) { fs::remove(a / kMap0); },
       "level map Refjson/LevelMap_0 is missing or damaged", false},
      {"MapParksNotAList",
       [](const fs::path& a) {
         Json j = ReadJson(a / kMap0);
         j["ParkingDataList"] = 7;
         WriteText(a / kMap0, j.dump());
       },
       "level map Refjson/LevelMap_0 is missing or damaged", false},
      {"MapWithoutBaskets",
       [](const fs::path& a) { WriteText(a / kMap0, R"({"BasketTypeList": [], "ParkingDataList": []})"); },
       "level map Refjson/LevelMap_0 holds no baskets", false},
      {"RoadTruncated", [](const fs::path& a) { WriteText(a / kRoad, "{\"name\": \"Easy_1\", \"chi"); },
       "road Map/Road/Easy_1 is missing or damaged", true},
      {"RoadWithoutPoints", [](const fs::path& a) { SetRoadPoints(a / kRoad, Json::array()); },
       "road Map/Road/Easy_1: Dragon/dragon_0/Spline has 0 points", true},
      {"RoadWithOnePoint",
       [](const fs::path& a) {
         SetRoadPoints(a / kRoad, {{0, 0, 3}});
       },
       "road Map/Road/Easy_1: Dragon/dragon_0/Spline has 1 points", true},
      {"RoadPointsAllEqual",
       [](const fs::path& a) {
         SetRoadPoints(a / kRoad, {{0, 0, 3}, {0, 0, 3}, {0, 0, 3}});
       },
       "road Map/Road/Easy_1: Dragon/dragon_0/Spline has no length", true},
      {"RoadAtTheEndOfTheNumbers",
       [](const fs::path& a) {
         SetRoadPoints(a / kRoad, {{1e308, 0, 3}, {0, 0, 3}});
       },
       "road Map/Road/Easy_1: Dragon/dragon_0/Spline point 0 lies off the playing field", true},
  };
}

// The shipped assets copied, so that a test can damage them.
class DamagedAssetsTest : public dgtest::ScreensTest {
 protected:
  DamagedAssetsTest() {
    assets = dir.path() / "assets";
    fs::copy(DG_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    dg::AssetDb::SetRoot(assets);
  }
  PauseWindow* Notice() {
    PauseWindow* w = PauseWindow::Instance();
    return w && IsOpen("PauseWindow") && w->faultLevel >= 0 ? w : nullptr;
  }
  dgtest::TempDir dir;
  fs::path assets;
};

class LevelFaultNoticeTest : public DamagedAssetsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(LevelFaultNoticeTest, TellsThePlayerAndLetsThemGoOnOrHome) {
  GetParam().apply(assets);
  Boot(0);
  StepSeconds(1);
  PauseWindow* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->txtTitle->text(), "Cannot play");
  EXPECT_EQ(notice->txtMsg->text(), "Level 1's files are damaged.");
  EXPECT_EQ(notice->txtContinue->text(), "Next level");
  EXPECT_FALSE(notice->btnRestart->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, std::string("Level 0 cannot be played: ") + GetParam().logged));
  ASSERT_TRUE(CastleViewMgr::Instance().castleView->fault.has_value());
  EXPECT_TRUE(LevelMgr::IsOver);

  ASSERT_TRUE(TapButton(notice->btnContinue));
  StepSeconds(1);
  EXPECT_EQ(CurLevel(), 1);
  if (GetParam().nextAlsoDamaged) {
    // The next level shares the damaged road: told of again, and home is the way out.
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->txtMsg->text(), "Level 2's files are damaged.");
    // Back leaves the notice up: behind it there is no battle to return to.
    Back();
    StepSeconds(1);
    ASSERT_NE(Notice(), nullptr);
    ASSERT_TRUE(TapButton(Notice()->btnHome));
    EXPECT_TRUE(StepUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 5));
  } else {
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_FALSE(CastleViewMgr::Instance().castleView->fault.has_value());
    EXPECT_GT(LevelMgr::Instance().CurProductCount, 0);
    EXPECT_FALSE(LevelMgr::IsOver);
  }
}

INSTANTIATE_TEST_SUITE_P(MapsAndRoads, LevelFaultNoticeTest, ::testing::ValuesIn(Damages()),
                         [](const auto& test) { return std::string(test.param.name); });

// A pause opened after the notice is a pause again.
TEST_F(DamagedAssetsTest, APauseAfterTheNoticeIsAPauseAgain) {
  fs::remove(assets / kMap0);
  Boot(0);
  StepSeconds(1);
  ASSERT_NE(Notice(), nullptr);
  ASSERT_TRUE(TapButton(Notice()->btnContinue));
  StepSeconds(1);
  WindowMgr::Instance().OpenWindow<PauseWindow>(true);
  StepSeconds(1);
  PauseWindow* pause = PauseWindow::Instance();
  EXPECT_EQ(pause->faultLevel, -1);
  EXPECT_EQ(pause->txtTitle->text(), "Paused");
  EXPECT_EQ(pause->txtContinue->text(), "Continue");
  EXPECT_TRUE(pause->btnRestart->gameObject()->activeSelf());
  ASSERT_TRUE(TapButton(pause->btnContinue));
  StepSeconds(1);
  EXPECT_EQ(CurLevel(), 1);
}

class BotOnDamagedAssetsTest : public DamagedAssetsTest {
 protected:
  LevelFlow* StartBot(int from, int to) {
    LevelFlow* flow = dgtest::InstallBot(from, to);
    StepSeconds(0.5f);
    return flow;
  }
};

TEST_F(BotOnDamagedAssetsTest, ReportsADamagedLevelAndGoesOn) {
  fs::remove(assets / kMap0);
  LevelFlow* flow = StartBot(0, 1);
  ASSERT_TRUE(StepUntil([flow] { return flow->finished(); }, 120));
  ASSERT_EQ(flow->lines().size(), 2u);
  EXPECT_EQ(flow->lines()[0],
            "Level 0 map 0 road Easy_1: cannot be played, level map Refjson/LevelMap_0 is missing or damaged");
  EXPECT_NE(flow->lines()[1].find("Level 1 map 1 road Easy_1: won"), std::string::npos) << flow->lines()[1];
  EXPECT_EQ(flow->exitCode(), 1);
}

// The gift window after the first loss cannot be made: the bot's press times out and the run
// fails cleanly instead of touching the missing window.
TEST_F(BotOnDamagedAssetsTest, AWindowThatCannotBeMadeFailsTheRunWithoutACrash) {
  fs::remove(assets / "ui/Win_NewbiePackWindow.json");
  LevelFlow* flow = StartBot(0, 0);
  StepSeconds(3);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  ASSERT_TRUE(StepUntil([flow] { return flow->finished(); }, 60));
  EXPECT_EQ(flow->exitCode(), 1);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "did not become pressable"));
}

}  // namespace

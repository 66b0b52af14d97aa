// Generating level data: colours from the level model, the ColorMapData cache, progression
// between levels and the analytics it reports.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDb.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/tables/RefCollect.h"
#include "framework/tables/RefDataMgr.h"
#include "levelmodel/LevelMgr.h"
#include "progression/ProgressionTest.h"
#include "progression/data/RefLevelMap.h"
#include "progression/level/LevelMgr.h"
#include "support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// Runs the progression LevelMgr together with the model's Varnel::LevelMgr, both singletons, on a
// level the constructor has already generated. GenerateLevelData turns a level index into a map,
// fills curData from the cached JSON or from the model, and leaves the result in the cache for the
// next call. The tests follow that path through hits, replaced and broken entries and a missing
// map, then send NextLevel messages to check saving, reports and refreshes. Each test therefore
// starts with index 0 loaded and cached.
class LevelDataTest : public dgtest::ProgressionTest {
 protected:
  LevelDataTest() {
    Varnel::LevelMgr::Instance()->Init();
    mgr.Init();
    // Init may report a level start of its own; clearing here lets the tests compare only the
    // calls they cause.
    sdk.calls.clear();
  }
  // The application version is part of the key, so data cached under another version is not found.
  std::string CacheKey() const { return "ColorMapData" + dg::Application::version(); }
  dg::Store& store() { return engine().store(); }

  LevelMgr& mgr = LevelMgr::Instance();
};

TEST_F(LevelDataTest, TutorialTakesTheModelsColoursAndBallCount) {
  const LevelData& data = *mgr.curData;
  // Level info and manager must share one object, or a change to curData would not be seen through
  // levelInfo.
  EXPECT_EQ(mgr.levelInfo->levelData, mgr.curData);
  EXPECT_EQ(data.LevelID, 0);
  EXPECT_EQ(data.AllBallCount, 26);
  // The model's Green, Yellow, Blue, Red are the battle's pink, brown, orange, blue.
  const std::vector<ColorType> colours = {ColorType::pink, ColorType::brown, ColorType::orange, ColorType::blue};
  EXPECT_EQ(data.BasketColorTypeList, colours);
  // Fatal on a mismatch, because the loop below indexes four baskets.
  ASSERT_EQ(data.LayerTypeData.BasketTypeList.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(data.LayerTypeData.BasketTypeList[i].ColorType, colours[i]);
  EXPECT_TRUE(data.BasketParkingDataList.empty());
  EXPECT_TRUE(LocalSave::HasKey(CacheKey()));
}

TEST_F(LevelDataTest, SecondGenerationReadsTheCacheAndWritesNothing) {
  mgr.GenerateLevelData(7);  // map 10
  const std::string cached = LocalSave::GetString(CacheKey(), "");
  const auto first = mgr.curData->BasketColorTypeList;
  // Flushing first leaves the store unmodified, so a write by the second call would show up as
  // dirty.
  store().Flush();
  auto again = mgr.GenerateLevelData(7);
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(again->LevelID, 10);
  EXPECT_EQ(again->BasketColorTypeList, first);
  EXPECT_EQ(again->LayerTypeData.BasketTypeList.front().ColorType, first.front());
  EXPECT_EQ(LocalSave::GetString(CacheKey(), ""), cached);
  // The data may come from the cache, but the model's level info must be present for the same map.
  ASSERT_TRUE(mgr.levelInfoSR);
  EXPECT_EQ(mgr.levelInfoSR->LevelID, 10);
}

TEST_F(LevelDataTest, AVisitWithItsOwnMapPlaysThatMapCachedApart) {
  // Level 81 plays map 10 again, on the map document theme0 gives that visit.
  ASSERT_EQ(Varnel::LevelMgr::Instance()->MapDocument(10, 81), "LevelMap_10_at81");
  const auto own = RefLevelMap::Instance().LoaderLevel(10);
  const auto visit = RefLevelMap::Instance().LoaderAt(10, 81);
  ASSERT_TRUE(own && visit);
  // The maps are told apart by their basket counts alone below, so equal counts would make those
  // checks meaningless.
  ASSERT_NE(own->BasketTypeList.size(), visit->BasketTypeList.size());
  mgr.GenerateLevelData(7);
  EXPECT_EQ(mgr.curData->LayerTypeData.BasketTypeList.size(), own->BasketTypeList.size());
  mgr.GenerateLevelData(81);
  EXPECT_EQ(mgr.curData->LevelID, 10);
  EXPECT_EQ(mgr.curData->LayerTypeData.BasketTypeList.size(), visit->BasketTypeList.size());
  auto cached = LevelData::FromJsonText(LocalSave::GetString(CacheKey(), ""), "cache");
  ASSERT_TRUE(cached);
  // Both visits have LevelID 10; only the document name can tell their cache entries apart.
  EXPECT_EQ(cached->MapDocument, "LevelMap_10_at81");
  // Back at the first meeting the cache of the visit is not taken for map 10's own.
  mgr.GenerateLevelData(7);
  EXPECT_EQ(mgr.curData->LayerTypeData.BasketTypeList.size(), own->BasketTypeList.size());
  EXPECT_EQ(mgr.curData->MapDocument, "");
}

TEST_F(LevelDataTest, CacheOfAnotherMapIsReplaced) {
  // The constructor left map 0 under the same key, so this entry must be recognised as another
  // map's and overwritten.
  mgr.GenerateLevelData(9);  // park map 3
  auto parsed = LevelData::FromJsonText(LocalSave::GetString(CacheKey(), ""), "cache");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->LevelID, 3);
  // Colours and baskets pair up by index, so the two lists must have the same length.
  EXPECT_EQ(parsed->BasketColorTypeList.size(), parsed->LayerTypeData.BasketTypeList.size());
  EXPECT_FALSE(parsed->LayerTypeData.ParkingDataList.empty());
}

TEST_F(LevelDataTest, UnreadableCacheIsLoggedRegeneratedAndOverwritten) {
  // JSON cut off in the middle of a list, so that parsing itself fails and not a check on a field.
  const std::string broken = "{\"LevelID\": 0, \"LayerTypeData\": [";
  LocalSave::SetString(CacheKey(), broken);
  auto data = mgr.GenerateLevelData(0);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "is unreadable; the level is generated again"));
  EXPECT_EQ(LocalSave::GetString(CacheKey() + ".corrupt", ""), broken);  // nothing is lost
  EXPECT_EQ(data->AllBallCount, 26);
  auto parsed = LevelData::FromJsonText(LocalSave::GetString(CacheKey(), ""), "cache");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->BasketColorTypeList, data->BasketColorTypeList);
}

TEST_F(LevelDataTest, CachedDataOfTheWrongKindIsRefusedWithItsPath) {
  mgr.GenerateLevelData(0);
  // A valid entry serves as the base, so each refusal can only come from the one field a case
  // spoils.
  const auto good = nlohmann::json::parse(LocalSave::GetString(CacheKey(), ""));
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* path;
  } cases[] = {
      {"negative ball count", [](nlohmann::json& j) { j["AllBallCount"] = -1; }, "AllBallCount must not be negative"},
      {"null ball count", [](nlohmann::json& j) { j["AllBallCount"] = nullptr; }, "AllBallCount is missing"},
      {"scalar colour list", [](nlohmann::json& j) { j["BasketColorTypeList"] = 3; },
       "BasketColorTypeList must be a list of colours"},
      {"bad colour", [](nlohmann::json& j) { j["BasketColorTypeList"][0] = 8; },
       "BasketColorTypeList[0] must be a colour"},
      {"bad basket size", [](nlohmann::json& j) { j["LayerTypeData"]["BasketTypeList"][0]["ScaleType"] = 1.5; },
       "LayerTypeData.BasketTypeList[0].ScaleType must be a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json j = good;
    c.spoil(j);
    // Without this, a message from an earlier case could satisfy the check.
    log.Clear();
    EXPECT_FALSE(LevelData::FromJsonText(j.dump(), "cache"));
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.path));
  }
}

TEST_F(LevelDataTest, CollectionIconFollowsTheLevel) {
  RefDataMgr::Instance().InitBasic();
  // Collection rows are numbered from 1 and level indices from 0: index 34 takes the icon of row
  // 35, while index 35 gets the fixed name instead.
  mgr.levelInfo->SetCurLevel(34);
  const RefCollect* last = RefCollect::GetRef(35);
  ASSERT_TRUE(last);
  EXPECT_EQ(mgr.levelInfo->GetCollectionIconPath(), last->IconPath);
  // Rules out that the comparison above matched two empty paths.
  EXPECT_FALSE(last->IconPath.empty());
  mgr.levelInfo->SetCurLevel(35);
  EXPECT_EQ(mgr.levelInfo->GetCollectionIconPath(), "dragonPercent");
}

TEST_F(LevelDataTest, WinningReportsAndAdvancesWithoutRegenerating) {
  const auto before = mgr.curData;
  // True means the level was won: the index moves from 0 to 1 and is saved, and the reports name
  // the level just finished, 1. The data stays the same object until a NextLevel with false
  // generates it anew.
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(true));
  EXPECT_EQ(mgr.levelInfo->CurLevel(), 1);
  EXPECT_EQ(LocalSave::GetInt("ROOM_CUR_LEVEL", 0), 1);
  EXPECT_EQ(mgr.curData, before);
  EXPECT_EQ(sdk.calls, (Calls{"event Level_Success 1", "success Level_1", "attribution LevelComplete_1", "total"}));
}

TEST_F(LevelDataTest, RestartRegeneratesReportsAndRefreshes) {
  int refreshes = 0;
  Send::RegisterMsg(SendType::RefreshLevel, BroadcastCallBack(this, "refresh", [&](const MsgArgs&) { ++refreshes; }));
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(true));
  sdk.calls.clear();
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  // The win was sent after the listener was registered, so a count of 1 also shows that winning
  // posts no refresh.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(mgr.curData->LevelID, 1);
  EXPECT_EQ(mgr.levelInfo->levelData, mgr.curData);
  // The previous data was of map 0, not of index 1: a new level for the analytics.
  EXPECT_EQ(sdk.calls, (Calls{"event Level_Begin_NoRepeat 2", "event Level_Begin_Repeat 2", "start Level_2"}));
  sdk.calls.clear();
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  // The data now belongs to index 1 already, so the repeated restart leaves out the NoRepeat
  // event.
  EXPECT_EQ(sdk.calls, (Calls{"event Level_Begin_Repeat 2", "start Level_2"}));
}

TEST_F(LevelDataTest, BallCountFollowsRemovedBalls) {
  std::vector<bool> posts;
  Send::RegisterMsg(SendType::RefreshGameProgress,
                    BroadcastCallBack(this, "progress", [&](const MsgArgs& a) { posts.push_back(a.Get<bool>(0)); }));
  mgr.ResetProductCount();
  EXPECT_EQ(mgr.CurProductCount, 26);
  // Progress is the share of balls still left, so it falls from 1 towards 0: 26 / 26 is 1, and 13
  // / 26 after the next call is 0.5.
  EXPECT_FLOAT_EQ(mgr.GetGameProgress(), 1.0f);
  mgr.MinusProduct(13);
  EXPECT_FLOAT_EQ(mgr.GetGameProgress(), 0.5f);
  mgr.ClearColor(ColorType::blue, 3);
  EXPECT_EQ(mgr.CurProductCount, 10);
  // The reset posts false; each of the two removals posts true.
  EXPECT_EQ(posts, (std::vector<bool>{false, true, true}));
}

TEST_F(LevelDataTest, AMissingMapClearsTheModelsLevelToo) {
  // The shipped assets without the map of level 8.
  dgtest::TempDir assets;
  // Works on a copy, since a map file is deleted below and the source assets must stay whole.
  std::filesystem::copy(DG_SOURCE_ASSETS, assets.path(), std::filesystem::copy_options::recursive);
  const int missing = mgr.GetLevel(LevelMgr::ChangeLevel(8));
  // Index 7 has to load map 10 before the failure, so the deleted map must be a different one.
  ASSERT_NE(missing, 10);
  std::filesystem::remove(assets.path() / "Refjson" / ("LevelMap_" + std::to_string(missing) + ".json"));
  dg::AssetDb::SetRoot(assets.path());

  // Loads a good level first, so that there is something stale to clear when the next one fails.
  mgr.GenerateLevelData(7);  // map 10 is there
  ASSERT_TRUE(mgr.levelInfoSR);
  ASSERT_TRUE(Varnel::LevelMgr::Instance()->curLevelInfo);
  mgr.GenerateLevelData(8);
  EXPECT_FALSE(mgr.levelInfoSR);
  EXPECT_FALSE(Varnel::LevelMgr::Instance()->curLevelInfo);
  // The forwards now find no level instead of acting on map 10.
  mgr.ClearColor(ColorType::blue, 1);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "ClearColor: no level is loaded"));
}

}  // namespace

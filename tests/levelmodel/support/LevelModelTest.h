// Fixture of the level model tests: a fresh engine, the model's fixture asset root with its
// configuration loaded, and small builders for level maps.
#pragma once

#include <memory>

#include "engine/assets/AssetDb.h"
#include "levelmodel/LevelMgr.h"
#include "support/EngineTest.h"

namespace lmtest {

inline BasketArrangeData Basket(float x, float z, ScaleType size = ScaleType::Medium, float rotationY = 0) {
  BasketArrangeData b;
  b.Pos = SerializableVector3(x, 0, z);
  b.Scale = SerializableVector3(1, 1, 1);
  b.RotationY = rotationY;
  b.ScaleType = size;
  return b;
}

inline BaseArrangeData Parking(float x, float z, float rotationY = 0) {
  return BaseArrangeData{{x, 0, z}, {1, 1, 1}, rotationY};
}

class LevelModelTest : public dgtest::EngineTest {
 protected:
  LevelModelTest() {
    dg::AssetDb::SetRoot(DG_TEST_FIXTURES "/levelmodel");
    mgr = Varnel::LevelMgr::Instance();
    mgr->Init();
  }

  LayerTypeData FixtureMap(int id) {
    auto text = dg::AssetDb::LoadText("Refjson/LevelMap_" + std::to_string(id));
    auto map = text ? LayerTypeData::FromJsonText(*text, "fixture") : std::nullopt;
    EXPECT_TRUE(map.has_value()) << "fixture map " << id;
    return map.value_or(LayerTypeData{});
  }

  std::shared_ptr<Varnel::LevelInfo> Load(const LayerTypeData& map, int levelId, bool doubleDragon = false) {
    return mgr->LoadLevel(map, levelId, doubleDragon);
  }

  Varnel::LevelMgr* mgr = nullptr;
};

}  // namespace lmtest

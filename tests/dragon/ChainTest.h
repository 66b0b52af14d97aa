// Fixture for chain tests: the game started on a private data folder (level 0 generated), and
// a chain controller built on a road the way the battle builds it, moved every battle frame.
#pragma once

#include <string>

#include "dragon/HimeProxy.h"
#include "dragon/LevelOverGate.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "game/Launch.h"
#include "progression/ProgressionTest.h"
#include "progression/level/LevelMgr.h"

namespace dgtest {

class ChainTest : public ProgressionTest {
 protected:
  ChainTest() {
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    Step();
    LevelOverGate::SetReceiver([this](bool win) { overs.push_back(win); });
  }

  // The chains of the battle that start-up built (level 0), or rebuilt on `roadName`.
  void Build(const std::string& roadName = "Easy_1", bool boss = false) {
    ctrl = ZumaBallCtrl::Instance();
    ASSERT_NE(ctrl->RoadGO(), nullptr);
    if (ctrl->RoadGO()->name() == roadName + "(Clone)" && !boss) return;
    ctrl->Recycle();
    dg::GameObject* road = ObjectPool::Instance().Get("Map/Road", roadName, ctrl->transform(), false);
    ASSERT_NE(road, nullptr);
    ctrl->Init(road);
    ctrl->SetData(boss);
    LevelMgr::Instance().ResetProductCount();
  }

  ZumaDragonView& dragon(size_t i = 0) { return *ctrl->dragonViews.at(i); }
  HimeProxy& hime() { return *ctrl->himeProxy(); }

  ZumaBallCtrl* ctrl = nullptr;
  std::vector<bool> overs;
};

}  // namespace dgtest

// Fixture for battlefield tests: the real game booted headless on a private data folder into
// a battle, taps through the input system from the battle camera, custom maps built in place,
// and the chain emptied so each test places the balls it needs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/BasketLayer.h"
#include "battle/BasketPile.h"
#include "battle/BasketTapPoints.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "game/Launch.h"
#include "levelmodel/LevelMgr.h"
#include "progression/ProgressionTest.h"
#include "progression/level/LevelMgr.h"

namespace dgtest {

class BattleTest : public ProgressionTest {
 public:
  static BasketArrangeData Basket(float x, float z, float rotY = 0, ScaleType size = ScaleType::Small, float y = 0) {
    BasketArrangeData b;
    b.Pos = {x, y, z};
    b.Scale = {1, 1, 1};
    b.RotationY = rotY;
    b.ScaleType = size;
    return b;
  }

 protected:
  // Starts the game at level index `level` and enters its battle.
  void Boot(int level = 0) {
    LocalSave::SetInt("ROOM_CUR_LEVEL", level);
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    Step();
    if (GameStateMgr::Instance().curState != GameState::Battle) GameStateMgr::Instance().SwitchState(GameState::Battle);
    Step(2);
    // The loading screen covers the board until it has faded out.
    auto& input = engine().Service<dg::InputSystem>();
    const dg::Vector2 centre = engine().Service<dg::UiSystem>().screenSize() * 0.5f;
    StepUntil([&] { return !input.IsPointerOverUI(centre); }, 10);
  }

  // Replaces the current level with `map`, coloured by the level model, and rebuilds the battle.
  // `visit`: the level index whose configuration theme0 gives the map, if not the map id's own.
  void LoadMap(const LayerTypeData& map, int mapId = 1, std::optional<int> visit = std::nullopt) {
    auto& lm = LevelMgr::Instance();
    lm.levelInfoSR = Varnel::LevelMgr::Instance()->LoadLevel(map, mapId, false, visit);
    auto data = std::make_shared<LevelData>();
    data->LevelID = mapId;
    data->SetData(map, *lm.levelInfoSR);
    lm.curData = data;
    lm.levelInfo->levelData = data;
    Send::SendMsg(SendType::RefreshLevel);
    Step(2);
  }

  CastleView& view() { return *CastleViewMgr::Instance().castleView; }
  std::vector<BasketView*>& baskets() { return view().BasketPile->basketLayer->basketList; }
  TurretCacheProxy& row() { return *view().turretCacheProxy; }
  TurretCacheView& slot(int i) { return *row().cacheList[static_cast<size_t>(i)]; }
  ZumaBallCtrl& chain() { return *view().zumaCtrl; }

  // Empties the chain and puts `n` balls of `color` in the shoot area.
  std::vector<ZumaBallView*> Balls(ColorType color, int n) {
    std::vector<ZumaBallView*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(chain().AddBall(color, {-3.0f + 0.7f * static_cast<float>(i), 0.5f, 9.0f}));
    return out;
  }
  void ClearChain() { chain().Recycle(); }

  // Press and release at the screen point of a world position, seen by the battle camera.
  void Tap(const dg::Vector3& world) {
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector2 screen = engine().Service<dg::UiSystem>().screenSize();
    const dg::Vector3 p = cam->WorldToScreenPoint(world, screen);
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
    Step();
  }
  // Taps a basket where a finger does: the middle of its drawn box's top face.
  void TapBasket(const BasketView* b) { Tap(TapPointsOf(*b, Eye()).top); }
  // The middle of the drawn box's side that faces the camera.
  void TapBasketSide(const BasketView* b) { Tap(TapPointsOf(*b, Eye()).side); }
  static dg::Vector3 Eye() { return CameraCtrl::Instance()->castle_camera->transform()->position(); }
};

}  // namespace dgtest

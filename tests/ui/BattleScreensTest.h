// Fixture for a real battle under its screens: the start-up into a level, taps on the screens'
// buttons and on the board through the input path, the prop buttons, and where the dragons are.
#pragma once

#include <string>

#include "battle/BasketLayer.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaDragonView.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "levelmodel/map/BattleLayout.h"
#include "ui/BattleWindow.h"
#include "ui/PropBtnView.h"
#include "ui/ScreensTest.h"

namespace dgtest {

class BattleScreensTest : public ScreensTest {
 protected:
  BattleScreensTest() {
    // The battle scene answers for itself here.
    ClearHooks();
  }

  // Starts the game at level index `level` and plays into its battle.
  void Enter(int level) {
    Boot(level);
    if (GameStateMgr::Instance().curState != GameState::Battle) GameStateMgr::Instance().SwitchState(GameState::Battle);
    StepSeconds(0.5f);
  }

  CastleView& view() { return *CastleViewMgr::Instance().castleView; }
  ZumaBallCtrl& chain() { return *view().zumaCtrl; }
  BattleWindow& hud() { return *BattleWindow::Instance(); }
  // How far the first dragon's head still is from the end of its path.
  float Head() { return chain().dragonViews.at(0)->HeadDistance(); }
  // The turret slot a basket went to, or -1.
  int SlotOf(const BasketView* basket) {
    const auto& slots = view().turretCacheProxy->cacheList;
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->BasketView == basket) return static_cast<int>(i);
    return -1;
  }

  // Taps the prop's button on the battle screen with `owned` of it in hand.
  bool TapProp(PropType prop, int owned) {
    auto& info = *LevelMgr::Instance().levelInfo;
    info.ADDPropUseCount(prop, owned - info.GetPropUseCount(prop));
    PropBtnView* btn = hud().FindPropBtn(prop);
    return btn && TapButton(btn->btnUse);
  }

  // Press and release at the screen point of a world position, seen by the battle camera.
  void TapWorld(const dg::Vector3& world) {
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector3 p = cam->WorldToScreenPoint(world, engine().Service<dg::UiSystem>().screenSize());
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
    Step();
  }
  // The middle of the top of a basket's drawn box, where a finger on it lands.
  static dg::Vector3 TopOf(const BasketView* b) {
    return b->BoxTr->position() + dg::Vector3{0, kBoxHeight * b->BoxTr->lossyScale().y, 0};
  }
  void TapBasket(const BasketView* b) { TapWorld(TopOf(b)); }
  // A basket the player can take now (in place, a clear way out) and that nothing in front of
  // it hides from the camera, so that a tap on it is a tap on it alone.
  BasketView* FreeBasket() {
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector3 eye = cam->transform()->position();
    const uint32_t mask = ~dg::Layers::GetMask({BattleLayout::kBoundaryLayerName});
    for (BasketView* b : view().BasketPile->basketLayer->basketList) {
      if (!b->IsEnable || b->HasUse() || !b->IsWayClear()) continue;
      dg::RaycastHit hit;
      const dg::Vector3 dir = (TopOf(b) - eye).normalized();
      if (dg::Physics::Raycast(eye, dir, dg::Physics::Infinity, mask, hit) && hit.collider &&
          hit.collider->gameObject() == b->BodyTr->gameObject())
        return b;
    }
    return nullptr;
  }

  static constexpr float kBoxHeight = 0.56f;  // the basket's walls
};

}  // namespace dgtest

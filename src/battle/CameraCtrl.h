// The two cameras (menu and battle) and the switch between them with the battle state; the
// battle camera's field of view follows the screen's shape.
#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/MsgArgs.h"
#include "framework/core/SingletonMonoBehavior.h"
#include "framework/state/GameState.h"

namespace dg {
class Camera;
}

class CameraCtrl : public SingletonMonoBehavior<CameraCtrl> {
  DG_COMPONENT(CameraCtrl)
 public:
  CameraCtrl() = default;
  CameraCtrl(const CameraCtrl& o) : SingletonMonoBehavior<CameraCtrl>(o) {}

  dg::Camera* castle_camera = nullptr;
  dg::Camera* main_camera = nullptr;
  BattleState curState = BattleState::Pause;

  void Init();
  void Clear();
  void InitMsg();
  void ClearMsg();
  void RefreshFOV();
  void RefreshCamera();
  void ShowCamera(bool show);

  // 37 degrees above aspect 0.5, 40 above 0.4, 48 at or below.
  static float FieldOfViewFor(float aspect);

 private:
  void StartBattle(const MsgArgs& objs);
};

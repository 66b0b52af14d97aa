// The two cameras (menu and battle) and the switch between them with the battle state; the
// battle camera's field of view follows the screen's shape, and in a portrait window it comes
// as close as the level's board, turret row and road allow between the HUD strips.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/bus/MsgArgs.h"
#include "framework/core/SingletonMonoBehavior.h"
#include "framework/state/GameState.h"

namespace dg {
class Camera;
class Transform;
}  // namespace dg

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

  // Brings the battle camera onto the built level; the next frame does it again, after
  // whatever else the level's build changes.
  void FrameBattle();

  // 37 degrees above aspect 0.5, 40 above 0.4, 48 at or below.
  static float FieldOfViewFor(float aspect);
  // The screen between the HUD's top and bottom strips (pixels, origin bottom-left).
  static dg::Rect BattleViewFor(dg::Vector2 screen);

 protected:
  void Update() override;

 private:
  void StartBattle(const MsgArgs& objs);
  void OnRefreshLevel(const MsgArgs& objs);
  // World points that must stay in view: the road with its caves at a head's height, the
  // turret row, the baskets' drawn boxes, the parks and the conveyor.
  void CollectKeptPoints();
  // How many baskets' top middles a raised basket's drawn box hides from `eye`.
  int HiddenTops(const dg::Vector3& eye) const;

  dg::Vector3 prefabPosition_;
  dg::Quaternion prefabRotation_;
  bool framePending_ = false;
  dg::Vector2 framedScreen_;
  std::vector<dg::Vector3> keep_;
  std::vector<dg::Vector3> targets_;  // the baskets' top middles, which the framing enlarges
  std::vector<std::pair<const dg::Transform*, dg::Vector3>> tops_;
  std::vector<const dg::Transform*> raised_;
};

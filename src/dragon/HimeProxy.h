// The princess: stands on the first dragon's path, runs on from stop to stop when a head
// comes close, shows small emotion icons, and ends the level when she is caught or saved.
#pragma once

#include <vector>

#include "dragon/WinCheer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "framework/pool/PointData.h"

namespace dg {
class Animator;
}
class PathProxy;

class HimeProxy : public dg::Component {
  DG_COMPONENT(HimeProxy)
 public:
  static constexpr float kOverDelay = 2.0f;  // seconds from the end to the game-over window
  // The icons under `emoji`, in child order.
  static constexpr int kIdleIcon = 0, kDefeatIcon = 1, kVictoryIcon = 2, kRunIcon = 3;

  HimeProxy() = default;
  // A copy finds its own children again in Init.
  HimeProxy(const HimeProxy& o) : dg::Component(o) {}

  int moveIndex = 0;
  bool canMove = true;
  float curDis = 0;
  float nextStopDis = -1;
  dg::Vector3 offsetPos{0, -0.5f, 0};
  dg::Vector3 cameraFaceEuler{-40, -180, 0};
  PointData curPointData;

  void Init(PathProxy* path);
  // With `ResetPos` she goes to her current stop; without, only her look is reset.
  void Refresh(bool ResetPos);
  // Runs to the next stop; with none left she stays for the rest of the level.
  void MoveToNextStop();
  void FaceCamera();
  void Defeated();
  void Successed();
  void Recycle();

  dg::Transform* bodyTr() const { return bodyTr_.Get(); }
  dg::Animator* anim() const { return m_anim.Get(); }
  // Whether icon `index` (kIdleIcon...) is on show.
  bool IsIconShown(int index) const;
  bool IsMoving() const { return moveTw_.IsActive(); }
  const WinCheer& cheer() const { return cheer_; }

 private:
  void Place(float dis);
  void RestartIdle();
  void StopIdle();
  void ShowIcon(int index, bool show);
  void End(bool win);

  dg::Weak<dg::Animator> m_anim;
  dg::Weak<dg::Transform> bodyTr_;
  dg::Weak<dg::Transform> EmojiTr;
  std::vector<dg::Weak<dg::Transform>> emoiList;
  PathProxy* pathProxy = nullptr;
  dg::Tween moveTw_;
  WinCheer cheer_;
  dg::RoutineHandle idleCor_;
  dg::RoutineHandle overCor_;  // the wait from the end to the game-over window
};

// One element of a dragon chain: a coloured ball carrying a passenger, or the chain's head or
// tail. It follows the element behind it at a fixed spacing and closes gaps by retracting.
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/model/PersonInfo.h"
#include "progression/props/PropType.h"

namespace dg {
class GameObject;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace dg
class PathProxy;
class PointData;
class PropView;
class ZumaDragonView;

class ZumaBallView : public dg::Object {
 public:
  static constexpr float kRetractSpeed = 5.0f;  // units per second, on plain frame time

  explicit ZumaBallView(dg::GameObject* body = nullptr);
  ~ZumaBallView() override;
  ZumaBallView(const ZumaBallView&) = delete;
  ZumaBallView& operator=(const ZumaBallView&) = delete;

  dg::Vector3 RecyclePoint{};
  Varnel::PersonInfo* ballInfo = nullptr;
  ZumaDragonView* zumaDragon = nullptr;
  float curDis = 0;
  ColorType colorType = ColorType::None;
  bool IsMove = false;
  PathProxy* pathSpline = nullptr;
  ZumaBallView* preBallView = nullptr;
  ZumaBallView* nextBallView = nullptr;
  bool isRetracting = false;
  PropType propType = PropType::None;
  std::unique_ptr<PropView> propView;
  dg::Vector3 propEuler{50, 0, 0};
  bool hasCreate = false;

  dg::GameObject* BallGO() const { return ballGO_.Get(); }
  dg::Transform* BallTR() const;
  // The body's transform, which bullets home on; null while the view has no body.
  dg::Transform* transform() const { return BallTR(); }

  void SetBodyAndColor(Varnel::PersonInfo* info, dg::Transform* tailTrans);
  // None shows the passenger's colour.
  void RefreshColor(ColorType c);
  // The colour's symbol on the ball, or none while the colour symbols are switched off.
  void RefreshSymbol();
  void SetZumaBall(PathProxy* path, ZumaBallView* pre, ZumaBallView* next);
  void SetPoint(float dis, const PointData& point);
  // Places at `dis` on its own path (clamped), asking for a passenger the first time.
  void SetPointOnPath(float dis);
  void OnUpdate(float deltaTime);
  void SpawnNewBody();
  void SetTurret();
  void Hit();
  bool IsActive() const { return ballGO_ && ballInfo; }
  bool IsReserved() const { return ballInfo && ballInfo->IsBulletTarget; }
  void ClearData(bool isGameOver);
  void Recycle(bool isGameOver);

 private:
  dg::Weak<dg::GameObject> ballGO_;
  dg::Weak<dg::MeshRenderer> bodyMesh_;
  dg::Weak<dg::TextMesh> symbol_;
  bool onPath_ = false;  // drawn on the path (not waiting at the portal)
};

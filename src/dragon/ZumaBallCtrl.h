// The chain controller as the battle drives it: built on a road, moved each frame, asked for
// targets, shortened by props and revives. This version runs one simple chain of balls along a
// fixed serpentine over the road, enough to play the battlefield.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levelmodel/map/ColorType.h"

class FlyBasket;
class ZumaBallView;
namespace dg {
class GameObject;
class Transform;
}  // namespace dg

class ZumaBallCtrl : public dg::Component {
  DG_COMPONENT(ZumaBallCtrl)
 public:
  ZumaBallCtrl() = default;
  ZumaBallCtrl(const ZumaBallCtrl& o) : dg::Component(o) {}

  void Init(dg::GameObject* road);
  void SetData(bool isBoss);
  void OnUpdate(float speed);
  void Recycle();
  void RecycleBody();
  void DestoryBody(int count, ColorType color);
  void AddFlyBasket(FlyBasket* basket);
  void UseSortProp();
  // An active, unreserved ball of the colour in the shoot area (anywhere with AtkRange); none
  // while the level is over or the chains are halted.
  ZumaBallView* GetInShootAreaZumaBall(ColorType color);

  // A ball standing at a fixed place, inside the shoot area (tests, previews).
  ZumaBallView* AddBall(ColorType color, const dg::Vector3& position);
  // Where an eliminated basket flies to.
  dg::Transform* shootAreaTrans() const { return shootArea_.Get(); }
  int aliveCount() const;

 private:
  struct Ball {
    dg::Weak<ZumaBallView> view;
    float distance;  // along the path; fixed balls keep -1
  };
  dg::Vector3 PathPoint(float distance) const;
  void EnsureShootArea();

  std::vector<Ball> balls_;
  float headDistance_ = 0;
  dg::Weak<dg::Transform> shootArea_;
  dg::Weak<dg::GameObject> road_;
};

// One basket: its placement from the level data, who lies on it, the three exit rays, the bump,
// the tap, and the movements of a leaving basket (to a turret slot, out of a park, to the chain).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/AreaTriggerType.h"
#include "dragon/FlyBasket.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "levelmodel/map/BasketArrangeData.h"

namespace Varnel {
class BusInfo;
}
namespace dg {
class BoxCollider;
class ClickEventProxy;
class GameObject;
class MeshRenderer;
class ParticleEffect;
class Transform;
}  // namespace dg

class BasketLayer;
class BasketParkView;
class BasketTransportView;
class TurretCacheView;

class BasketView : public dg::Component, public FlyBasket {
  DG_COMPONENT(BasketView)
 public:
  // Shows the floor symbol or hides it, as the colour symbols setting says.
  void RefreshSymbol();
  bool SymbolShown() const;
  // The lane a leaving basket flies along to the turret row, its ends and height, and its speed.
  static constexpr float fowardZ = -0.95f;
  static constexpr float leftX = -5.2f;
  static constexpr float rightX = 5.2f;
  static constexpr float bottomY = 2.53f;
  static constexpr float moveSpeed = 12.0f;
  // A bump's answer: the basket in the way blinks red, the tapped one shakes its head.
  static constexpr float kFlashSeconds = 0.45f;
  static constexpr float kShakeDegrees = 14.0f;
  static constexpr float kShakeSeconds = 0.3f;

  BasketView() = default;
  // References into the object's own tree are found again by Init on the copy.
  BasketView(const BasketView& o) : dg::Component(o), ColorType(o.ColorType) {}

  ::BasketLayer* basketLayer = nullptr;
  BasketTransportView* basketTransport = nullptr;
  Varnel::BusInfo* basketInfo = nullptr;
  BasketArrangeData BasketData;
  ::ColorType ColorType = ::ColorType::blue;
  ::ScaleType ScaleType = ::ScaleType::Small;

  dg::GameObject* BodyGo = nullptr;
  dg::Transform* BodyTr = nullptr;
  dg::Transform* BoxTr = nullptr;
  dg::Transform* BoxModel = nullptr;
  dg::BoxCollider* basketCol = nullptr;
  dg::Transform* arrowTr = nullptr;
  dg::Vector2 defaultArrowSize{1, 1};
  dg::ParticleEffect* crashPs = nullptr;
  dg::ParticleEffect* trailPs = nullptr;
  dg::ParticleEffect* boxBreakPs = nullptr;
  std::vector<dg::MeshRenderer*> basketColorRender;

  bool IsEnable = true;
  std::vector<BasketView*> upBasketList;
  std::vector<BasketView*> downBasketList;
  dg::Sequence moveTween;
  dg::Sequence impactTween;
  TurretCacheView* targetCache = nullptr;
  uint32_t BasketLayer = 0;
  uint32_t BoundaryLayer = 0;
  dg::Tween scaleTw;
  std::vector<BasketParkView*> basketParkViewList;
  dg::Transform* fingerTr = nullptr;

  // "ColorType": the colour's number, carried by each colour's template.
  void ReadProperties(const nlohmann::json& j) override;

  void Init();
  void SetData(::BasketLayer* layer, const BasketArrangeData& data, Varnel::BusInfo* car);
  void EnableBasket(bool enable);
  bool HasUse() const;
  int GetCanMoveNum();
  bool CheckMoveOut();
  // The three exit rays meet no basket and no park (no bump, no effect).
  bool IsWayClear() const;
  void DoImpact(const dg::RaycastHit& hit);
  void Struck();
  // Flashes red for a moment: this basket stands in the way of the one just tapped.
  void FlashBlocking();
  // Lit up while a finger rests on it, if it could be taken.
  void SetPressed(bool pressed);
  void ClickEvent();
  void OnTriggerEvent(AreaTriggerType type, dg::Transform* other);
  void RemoveUpBasket(BasketView* basket);
  void SetFingerGuide(dg::Transform* hand);
  void ClearData();
  void Recycle();

  // Movements of a leaving basket.
  void SetCache(TurretCacheView* slot, dg::Transform* target, std::vector<BasketView*>& flyBasketList);
  void SetDateOutPark(::BasketLayer* layer, const BasketArrangeData& data, Varnel::BusInfo* car,
                      const dg::Vector3& end);
  void SetZumaDragonHead(dg::Transform* targetHead, std::function<void()> callback) override;
  ::ColorType FlyColor() const override { return ColorType; }
  int FlySeats() const override { return static_cast<int>(ScaleType); }

  // The three exit rays' origins (centre, left, right) and their direction, in world space.
  void ExitRays(dg::Vector3 origins[3], dg::Vector3& direction) const;

 private:
  bool CastExitRay(const dg::Vector3& origin, const dg::Vector3& dir, dg::RaycastHit& hit) const;
  // Frees what this basket was pinning or closing, as it leaves its place.
  void LeavePlace();
  // Ends a bump at take-off: the box flies unshaken and its conveyor runs on.
  void StopBump();
  void SetArrowVisible(bool visible);
  void SetCollidersEnabled(bool enabled);
  // The box's colours: its own, tinted when pinned, lit while pressed, reddened while flashing.
  void PaintBody();
  // The end of the flight to a turret slot: the turret takes over.
  void Land();

  bool inited_ = false;
  dg::ClickEventProxy* clickProxy_ = nullptr;
  dg::BoxCollider* triggerCol_ = nullptr;
  // On the drawn box, on the tap layer: what a finger touches.
  dg::BoxCollider* tapCol_ = nullptr;
  dg::Transform* symbolTr_ = nullptr;
  std::vector<dg::Color> baseColors_;  // the coloured renderers' own colours
  bool pressed_ = false;
  float flash_ = 0;  // 1 is full red
  dg::Tween flashTw_;
  dg::Tween shakeTw_;
  std::array<dg::Vector3, 4> legA_{};
  std::array<dg::Vector3, 4> legB_{};
  int legACount_ = 0, legBCount_ = 0;
  std::vector<BasketView*>* flyBasketList_ = nullptr;
};

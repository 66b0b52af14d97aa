// Runs the dragons of one battle: builds them from the level's road, routes the level model's
// passengers to them, moves them each frame, keeps the lists turrets pick targets from, and
// decides win and defeat against the princess. Lives on the battle map object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dragon/AreaTriggerType.h"
#include "dragon/BallMesh.h"
#include "dragon/ReviveBurst.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"
#include "framework/core/SingletonMonoBehavior.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/model/PersonInfo.h"
#include "progression/props/PropType.h"

namespace dg {
class GameObject;
class Transform;
}  // namespace dg
class AreaTriggerProxy;
class FlyBasket;
class BoomPsProxy;
class HimeProxy;
class ZumaBallView;
class ZumaDragonView;

class ZumaBallCtrl : public SingletonMonoBehavior<ZumaBallCtrl> {
  DG_COMPONENT(ZumaBallCtrl)
 public:
  static constexpr float stopDis = 2.5f;
  static constexpr float himeMoveDis = 7.0f;
  static constexpr float warningOffset = 7.0f;
  static constexpr float kSortStepTime = 0.3f;

  ZumaBallCtrl();
  // A copy takes the settings (the ball looks), never a level's state.
  ZumaBallCtrl(const ZumaBallCtrl& o);
  ~ZumaBallCtrl() override;

  std::vector<BallMesh> bodyMeshList;
  std::vector<std::unique_ptr<ZumaDragonView>> dragonViews;
  bool isBossLv = false;
  std::vector<ZumaBallView*> activeZumaBalls;
  std::vector<ZumaBallView*> waitUseZumaBalls;
  std::map<ColorType, std::vector<std::unique_ptr<BoomPsProxy>>> boomPsList;
  ReviveBurst reviveBurst;
  std::vector<ZumaBallView*> inShootAreaBallList;
  bool isSetAction = false;
  int successCount = 0;
  bool InSort = false;

  dg::GameObject* RoadGO() const { return roadGO_.Get(); }
  HimeProxy* himeProxy() const { return himeProxy_.Get(); }
  AreaTriggerProxy* shootAreaProxy() const { return shootAreaProxy_.Get(); }

  void Init(dg::GameObject* road);
  void SetData(bool isBoss);
  void OnUpdate(float speedMul);
  void Recycle();
  void RecycleBody();
  void DestoryBody(int count, ColorType color);
  // Sends the Eliminate prop's basket into the chain; the landing is OnFlyBasketArrived.
  void AddFlyBasket(FlyBasket* basket);
  // The Eliminate prop's strike: ends the aiming and destroys `seats` balls of the colour.
  void OnFlyBasketArrived(ColorType color, int seats);
  void UseSortProp();
  ZumaBallView* GetInShootAreaZumaBall(ColorType color) const;
  ZumaBallView* GetAllCanShootZumaBall(ColorType color) const;
  BoomPsProxy* GetCanUseFxEarn(ColorType color);
  // True when the head at distance `d` is within stopDis of the princess (it must stop).
  bool CanMove(float d) const;
  void CheckHimeMove(float d);
  bool CheckGameState(float d);
  void AddSuccessDragon();
  // Whether the model can still give `dragon` a ball, directly or through a finished dragon.
  bool ModelCanFeed(const ZumaDragonView& dragon) const;
  void SetBodyAndColor(Varnel::PersonInfo& info, bool isFirst);
  void TriggerEvent(AreaTriggerType type, dg::Transform* tr);
  void AddActiveBody(ZumaBallView* ball);
  void RemoveActiveBody(ZumaBallView* ball);
  void AddShootAreaBody(ZumaBallView* ball);
  void RemoveShootAreaBody(ZumaBallView* ball);
  void AddWaitUseBody(ZumaBallView* ball);
  void RemoveWaitUseBody(ZumaBallView* ball);
  ZumaBallView* GetWaitUseBody();

  // A ball standing at a fixed place inside the shoot area, on no dragon, with a passenger of
  // its own (tests and previews of the battlefield).
  ZumaBallView* AddBall(ColorType color, const dg::Vector3& position);
  // Balls still in play: on the dragons and standing loose.
  int aliveCount() const;
  // Takes a ball that belongs to no dragon out of play.
  void RemoveLooseBall(ZumaBallView* ball);

  // A ball view without a body, owned by the controller for reuse.
  ZumaBallView* NewBallView();
  // The look of a colour's balls, or null for None.
  const BallMesh* BodyMesh(ColorType color) const;
  // A prop ball broke: the prop-offer window opens for its prop.
  void OnPropBallBroken(PropType prop);
  // Where a prop ball's offer goes until the prop-offer window exists (tests, the bot).
  static inline std::function<void(PropType)> PropOfferHook;

  // "bodyMeshList": one {"mesh": {...}, "material": {...}} per colour 0..7, as MeshRenderer
  // reads them; the palette's round balls when missing.
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnResetDone();
  // Saves the princess once every dragon has finished.
  void SaveHimeIfAllFinished();

  dg::Weak<dg::GameObject> roadGO_;
  dg::Weak<AreaTriggerProxy> shootAreaProxy_;
  dg::Weak<HimeProxy> himeProxy_;
  std::vector<std::unique_ptr<ZumaBallView>> ownedBallViews_;
  std::vector<std::unique_ptr<Varnel::PersonInfo>> loosePassengers_;
  std::vector<ZumaBallView*> looseBalls_;
  int createDragonHandle_ = 0;
  int resetDoneCount_ = 0;
  dg::RoutineHandle sortCod;
};

// One dragon: a head, an ordered chain of balls and a tail crawling along its own path
// towards the princess. The tail is the anchor; each ball keeps its spacing in front of the
// element behind it, and the part in front of a gap retracts until the gap is closed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/model/PersonInfo.h"
#include "progression/props/PropType.h"

namespace dg {
class AnimEventProxy;
class GameObject;
class SplineMarker;
class Transform;
}  // namespace dg
class PathProxy;
class ZumaBallCtrl;
class ZumaBallView;

class ZumaDragonView {
 public:
  static constexpr float normalMoveSpeed = 1.6f;
  static constexpr float lowMoveSpeed = 0.2f;
  static constexpr float highSpeed = 10.0f;
  static constexpr float warningOffset = 7.0f;
  static constexpr float kResetTime = 2.0f;
  static constexpr int kFirstPropOffset = 100;

  ZumaDragonView(dg::GameObject* item, ZumaBallCtrl* ctrl);
  ~ZumaDragonView();
  ZumaDragonView(const ZumaDragonView&) = delete;
  ZumaDragonView& operator=(const ZumaDragonView&) = delete;

  ZumaBallCtrl* ZumaCtrl = nullptr;
  PathProxy* pathSpline = nullptr;
  float splineLength = 0;
  float protalDis = 0;
  bool isBossLv = false;
  std::unique_ptr<ZumaBallView> zumaHead;
  std::unique_ptr<ZumaBallView> zumaTail;
  std::vector<ZumaBallView*> inUseZumaBalls;
  float currentSpeed = 0.8f;
  float currentDistance = 0;
  float PortalDis = 0;
  float distanceBetweenBalls = 0.8f;
  bool isInit = false;
  bool IsOver = false;
  bool IsNearEnd = true;
  std::vector<PropType> randomPropList{PropType::Eliminate, PropType::Reducer, PropType::Sort, PropType::AtkRange,
                                       PropType::Repel};
  int curPropIndex = 0;
  int propOffset = kFirstPropOffset;
  std::vector<ZumaBallView*> waitRemoveList;
  bool InSort = false;

  dg::GameObject* ItemGO() const { return itemGO_.Get(); }
  dg::Transform* RoadTr() const { return roadTr_.Get(); }
  dg::AnimEventProxy* headAnim() const { return headAnim_.Get(); }
  float HeadDistance() const;
  bool IsResetting() const { return resetTw_.IsActive(); }

  void SetData(bool isBoss);
  void RefreshZumaDragonHeadAndTail();
  void RefreshZumaDragonBody();
  void SetBodyAndColor(Varnel::PersonInfo* info);
  ZumaBallView* CreateZumaBall(PropType prop);
  void MoveDragon(float timeMul);
  void UpdateBodyParts();
  // The speed of the approach phase for head distance `h`.
  float HandleInitialization(float h);
  // The speed of the crawl phase for head distance `h`.
  float CrawlSpeed(float h) const;
  void RefreshZumaList();
  void RemoveZumaBall(ZumaBallView* ball);
  void ResetBody(std::function<void()> action);
  void RandomColor(bool isRandom);
  // Asks the model for passengers until the dragon holds a ball, or no ball can come.
  void CheckBody();
  void AnimEvent(int value);
  void Recycle();

 private:
  void Finish();
  void SetHeadIdle(bool idle);
  // Follows the head's bite clip with the jaw.
  void OpenJaw();

  dg::Weak<dg::GameObject> itemGO_;
  dg::Weak<dg::Transform> roadTr_;
  dg::Weak<dg::SplineMarker> protalSplineF;
  dg::Weak<dg::AnimEventProxy> headAnim_;
  dg::Weak<dg::Transform> jaw_;
  dg::Tween resetTw_;
  std::vector<ColorType> sortColors_;  // reused by the Sort shuffle
  std::vector<ZumaBallView*> sortBalls_;
};

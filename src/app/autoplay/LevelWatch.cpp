// Sampling the slots and the road each frame of a level.
#include "app/autoplay/LevelWatch.h"

#include <algorithm>

#include "app/autoplay/AutoplayBot.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "dragon/HimeProxy.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaDragonView.h"
#include "framework/state/BattleMgr.h"
#include "progression/level/LevelMgr.h"

void LevelWatch::Reset() {
  frames_ = 0;
  fullFrames_ = 0;
  closest_ = 1.0;
}

void LevelWatch::Sample() {
  // Only the time the chain moves counts: a window or a pause is not play.
  if (BattleMgr::Instance().state != BattleState::Game || LevelMgr::IsOver || !LevelMgr::DragonCanMove) return;
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (!view || !view->turretCacheProxy || !view->zumaCtrl) return;
  ++frames_;
  if (AutoplayBot::FreeSlots(*view) == 0) ++fullFrames_;
  const HimeProxy* hime = view->zumaCtrl->himeProxy();
  if (!hime) return;
  for (const auto& dragon : view->zumaCtrl->dragonViews) {
    const float length = dragon->pathSpline ? dragon->pathSpline->totalLength : 0.0f;
    if (length <= 0) continue;
    // The head stops (and the level is lost) stopDis short of the princess.
    const double left = (dragon->HeadDistance() - ZumaBallCtrl::stopDis - hime->curDis) / length;
    closest_ = std::min(closest_, std::clamp(left, 0.0, 1.0));
  }
}

std::string LevelWatch::KindOfBuiltLevel(int level) {
  auto& lm = LevelMgr::Instance();
  std::string kind;
  auto add = [&kind](const char* word) { kind += (kind.empty() ? "" : "+") + std::string(word); };
  if ((level + 1) % 5 == 0) add("boss");
  if (const auto* model = lm.levelInfoSR.get()) {
    if (!model->carParkInfoList.empty()) add("park");
    if (const auto* conveyor = model->GetTransportInfo(); conveyor && conveyor->GetCarCount() > 0) add("conveyor");
  }
  return kind.empty() ? "plain" : kind;
}

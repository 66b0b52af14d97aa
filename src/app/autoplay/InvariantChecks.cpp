// The monkey run's rules, each read from the game's state as it stands after a frame.
#include "app/autoplay/InvariantChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/HimeProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/DragonHold.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/TbMsgTipWindow.h"
#include "framework/window/WindowMgr.h"
#include "levelmodel/model/BusInfo.h"
#include "levelmodel/model/ParkInfo.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/PlayerProgress.h"
#include "ui/PropBtnView.h"
#include "ui/RateWindow.h"
#include "ui/RewardFlights.h"
#include "ui/RewardTargets.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/sign/SignWindow.h"

namespace {

// Windows that stop the battle while they are up, in the order a message names them; names
// made once, as they are looked up every frame.
const std::array<std::string, 10>& Stoppers() {
  static const std::array<std::string, 10> names = {
      std::string(LocalRewardAdWindow::kTypeName), std::string(ADRewardsWindow::kTypeName),
      std::string(PauseWindow::kTypeName),         std::string(CollectWindow::kTypeName),
      std::string(GameOverWindow::kTypeName),      std::string(NewbiePackWindow::kTypeName),
      std::string(RateWindow::kTypeName),          std::string(SignWindow::kTypeName),
      std::string(ShopWindow::kTypeName),          std::string(SettingsWindow::kTypeName)};
  return names;
}

double Now() { return dg::Engine::Current().clock().time(); }

// The window manager looks names up as std::string, so each call here builds one. The stopper scan
// in CheckDragons goes past this helper with its ready-made strings.
bool IsOpen(std::string_view name) { return WindowMgr::Instance().IsOpen(std::string(name)); }

// May be null. Check tests both the view and its zumaCtrl first, so the checks it calls after that
// dereference them without asking again.
CastleView* View() { return CastleViewMgr::Instance().castleView.get(); }

bool InBattle() { return GameStateMgr::Instance().curState == GameState::Battle; }

// Both numbers are always passed on; a format with a single conversion simply ignores the second.
// Text beyond 159 characters is cut off.
std::string Fmt(const char* format, double a, double b = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

}  // namespace

// Starts a new life of the level. The window list and application state are kept, since they are
// compared across levels, and so is an unreported pendingEnd_, which the next Check still returns.
void InvariantChecks::OnLevelBuilt() {
  built_ = true;
  ends_ = 0;
  wonEnd_ = false;
  endDueSince_ = -1;
  endCause_.clear();
  freshLevel_ = true;
  standingSince_ = -1;
  heads_.clear();
}

// The same level goes on, so built_ stays set and the start-of-level check does not run again.
// With ends_ back at 0, the end after the revive counts as a first one.
void InvariantChecks::OnRelive() {
  ends_ = 0;
  endDueSince_ = -1;
  endCause_.clear();
  heads_.clear();
}

void InvariantChecks::OnLevelOver(bool win) {
  // Kept for the next check: this runs inside the routine that ends the level.
  ++ends_;
  std::string what = win ? "won" : "lost";
  // The order of the cases picks the message: an end without a living level comes first, then a
  // repeated end, then one that came too early. built_ turns false once Check sees another state,
  // so a late end is still caught in a new battle whose level is not built yet.
  if (!InBattle() || !built_) {
    pendingEnd_ = Failure{kEndsOnce,
                          "the level ended " + what + " outside a battle (left over from a level already gone)"};
  } else if (ends_ > 1) {
    // Example: a loss makes ends_ 1 and passes; a win with no revive between makes it 2 and reads
    // "ended won after it had already ended lost".
    pendingEnd_ = Failure{kEndsOnce, "the level ended " + what + " after it had already ended " +
                                         (wonEnd_ ? "won" : "lost") + " with no revive between"};
  } else if (!LevelMgr::IsOver) {
    pendingEnd_ = Failure{kEndsOnce,
                          "the level ended " + what + " while it was not over (an end from an earlier level)"};
  }
  // Set last, because the message above needs the result of the end before this one.
  wonEnd_ = win;
}

std::optional<InvariantChecks::Failure> InvariantChecks::Check() {
  if (pendingEnd_) {
    auto f = std::move(pendingEnd_);
    // Moving the value out leaves the optional engaged, so without the reset the next Check would
    // report an emptied failure.
    pendingEnd_.reset();
    return f;
  }
  const double now = Now();
  // Runs before the battle test because it must see every state, the main screen included, and
  // refresh its memory of the last frame.
  if (auto f = CheckStateChange()) return f;
  if (!InBattle()) {
    built_ = false;
    return std::nullopt;
  }
  if (!built_ || !View() || !View()->zumaCtrl) return std::nullopt;
  // The flag waits until the view and its chains exist, then is cleared before the check, so the
  // leftovers are looked at once per build.
  if (freshLevel_) {
    freshLevel_ = false;
    if (auto f = CheckFreshLevel()) return f;
  }
  if (auto f = CheckEnd(now)) return f;
  if (auto f = CheckDragons(now)) return f;
  if (auto f = CheckSlots()) return f;
  return CheckHud();
}

// Works as a timer over several frames: the first check that finds an end due notes the time and
// cause, and later ones only measure. Once started, it is dropped only by a build or a revive; a
// reported end silences it.
std::optional<InvariantChecks::Failure> InvariantChecks::CheckEnd(double now) {
  if (ends_ > 0) return std::nullopt;
  auto& lm = LevelMgr::Instance();
  if (endDueSince_ < 0) {
    // When both conditions hold, the saved-or-caught cause is the one named. The test for
    // AllBallCount above 0 keeps a level with no balls from counting as finished at its start.
    if (LevelMgr::IsOver) {
      endDueSince_ = now;
      endCause_ = "the princess was saved or caught";
    } else if (lm.curData && lm.curData->AllBallCount > 0 && lm.CurProductCount <= 0) {
      endDueSince_ = now;
      endCause_ = "the last ball broke";
    }
    return std::nullopt;
  }
  // Example: an end due at 12.0 s may still come at 17.0 s; the first check after that fails.
  if (now - endDueSince_ <= kEndBound) return std::nullopt;
  return Failure{kEndsInTime, "no end " + Fmt("%.1f s after ", kEndBound) + endCause_ +
                                  (LevelMgr::IsOver ? "" : " (the level is not even marked over)")};
}

// Judges two opposite faults: a head that moves while something should stop it, and chains held
// still while nothing does. The heads are measured before any early return, so the next comparison
// is with this frame and not an older one.
std::optional<InvariantChecks::Failure> InvariantChecks::CheckDragons(double now) {
  ZumaBallCtrl& chain = *View()->zumaCtrl;
  // Heads as the player sees them: the foremost ball of each dragon, the one with the least
  // distance left to the princess. Only the same ball getting nearer counts as moving (a new
  // ball in front, or the front one breaking, does not).
  const size_t n = chain.dragonViews.size();
  bool advanced = false;
  double from = 0, to = 0;
  // With another number of dragons an index may mean a different one, so all heads start blank and
  // nothing counts as moved in this frame.
  if (heads_.size() != n) heads_.assign(n, Head{});
  for (size_t i = 0; i < n; ++i) {
    Head head;
    for (ZumaBallView* b : chain.dragonViews[i]->inUseZumaBalls)
      if (b->IsActive() && (!head.ball || b->curDis < head.dis)) head = {b, b->curDis};
    // Example: the same ball going from 3.20 to 3.15 has moved; a drop of 0.00005 is within the
    // tolerance. The old ball is compared by address only and never dereferenced, as it may be
    // gone by now. The first advance found supplies the message's numbers.
    if (head.ball && head.ball == heads_[i].ball && head.dis < heads_[i].dis - 1e-4f && !advanced) {
      advanced = true;
      from = heads_[i].dis;
      to = head.dis;
    }
    heads_[i] = head;
  }
  // Outside running play neither rule applies, and both memories are cleared so that play starts
  // with no old standing time or stopper.
  if (BattleMgr::Instance().state != BattleState::Game || LevelMgr::IsOver) {
    standingSince_ = -1;
    stopperWasUp_ = false;
    return std::nullopt;
  }
  std::string_view up;
  for (const std::string& w : Stoppers())
    if (WindowMgr::Instance().IsOpen(w)) {
      up = w;
      break;
    }
  if (up.empty() && LevelMgr::InUseEliminateProp) up = "the Eliminate aim";
  // Moving counts only between two checks that both saw it up: a window that opened during
  // the frame may have come after that frame's step of the chains.
  const bool wasUp = stopperWasUp_;
  // Example: a window first seen at check 10 excuses movement there; movement seen at check 11
  // with it still up fails.
  stopperWasUp_ = !up.empty();
  if (!up.empty()) {
    standingSince_ = -1;
    if (advanced && wasUp)
      return Failure{kDragonsStop,
                     "a head moved " + Fmt("from %.2f to %.2f", from, to) + " with " + std::string(up) + " up"};
    return std::nullopt;
  }
  // The flag decides here, not the measured advance: chains that are allowed to move are not
  // timed.
  if (LevelMgr::DragonCanMove) {
    standingSince_ = -1;
    return std::nullopt;
  }
  // Example: standing since 20.0 s passes up to 21.0 s and fails at 21.1 s. A stopper, or leave to
  // move, starts the count anew.
  if (standingSince_ < 0) standingSince_ = now;
  if (now - standingSince_ <= kStandGrace) return std::nullopt;
  std::string holders;
  for (const std::string& h : DragonHold::Instance().holders()) holders += (holders.empty() ? "" : ", ") + h;
  return Failure{kDragonsStop, "the dragons have stood still " + Fmt("%.1f s", now - standingSince_) +
                                   " with no pause, offer, overlay, window or aim up" +
                                   (holders.empty() ? std::string() : " (held by " + holders + ")")};
}

std::optional<InvariantChecks::Failure> InvariantChecks::CheckFreshLevel() {
  CastleView& view = *View();
  if (LevelMgr::InUseEliminateProp)
    return Failure{kNothingOutlives, "the Eliminate aim of the last level is still armed"};
  if (view.speedMul == 0) return Failure{kNothingOutlives, "the chains start at speed factor 0 (the last level's aim)"};
  if (view.zumaCtrl->InSort) return Failure{kNothingOutlives, "the last level's Sort routine still runs"};
  for (auto& d : view.zumaCtrl->dragonViews)
    if (d->InSort) return Failure{kNothingOutlives, "a dragon is still sorting from the last level"};
  // A level may lack the princess or her animator; state 0 is the one she must start in.
  if (HimeProxy* hime = view.zumaCtrl->himeProxy())
    if (dg::Animator* a = hime->anim(); a && a->GetInteger("State") != 0)
      return Failure{kNothingOutlives,
                     "the princess starts in animator state " + std::to_string(a->GetInteger("State"))};
  if (view.ItemGo) {
    effects_.clear();
    view.ItemGo->GetComponentsInChildren(effects_, true);
    // Only hidden effects are judged: a visible one may rightly hold particles at the build.
    for (dg::ParticleEffect* e : effects_)
      if (!e->gameObject()->activeInHierarchy() && e->particleCount() > 0)
        return Failure{kNothingOutlives, "the hidden effect " + e->gameObject()->name() + " holds " +
                                             std::to_string(e->particleCount()) + " particles at the build"};
  }
  // Shorter than Stoppers(): LocalRewardAdWindow and SignWindow are not looked for here.
  for (std::string_view w :
       {PauseWindow::kTypeName, GameOverWindow::kTypeName, ADRewardsWindow::kTypeName, NewbiePackWindow::kTypeName,
        RateWindow::kTypeName, ShopWindow::kTypeName, SettingsWindow::kTypeName, CollectWindow::kTypeName})
    if (IsOpen(w)) return Failure{kWindowsClosed, std::string(w) + " is still open over the newly built level"};
  return std::nullopt;
}

// Compares each slot with its model park in both directions, and only for cars that are InPark; in
// any other state the two sides may differ.
std::optional<InvariantChecks::Failure> InvariantChecks::CheckSlots() const {
  CastleView& view = *View();
  if (!view.turretCacheProxy) return std::nullopt;
  const auto& slots = view.turretCacheProxy->cacheList;
  for (size_t i = 0; i < slots.size(); ++i) {
    const TurretCacheView& s = *slots[i];
    const Varnel::ParkInfo* park = s.turretInfo;
    const Varnel::BusInfo* car = s.BasketView ? s.BasketView->basketInfo : nullptr;
    if (car && car->State == Varnel::BusState::InPark && (!park || park->CarInfo != car))
      return Failure{kSlotPairs, "slot " + std::to_string(i) + " holds a car that its model park " +
                                     (park ? std::to_string(park->ParkIndex) : std::string("(none)")) + " does not"};
    // The reverse direction catches a park whose car its own slot does not show, even when that
    // slot is empty. The search below only serves the message, for example "model park 2 of slot 2
    // holds a car shown by slot 3".
    if (park && park->CarInfo && park->CarInfo->State == Varnel::BusState::InPark && park->CarInfo != car) {
      std::string shownBy = "no slot";
      for (size_t j = 0; j < slots.size(); ++j)
        if (slots[j]->BasketView && slots[j]->BasketView->basketInfo == park->CarInfo)
          shownBy = "slot " + std::to_string(j);
      return Failure{kSlotPairs, "model park " + std::to_string(park->ParkIndex) + " of slot " + std::to_string(i) +
                                     " holds a car shown by " + shownBy};
    }
  }
  return std::nullopt;
}

std::optional<InvariantChecks::Failure> InvariantChecks::CheckHud() const {
  if (!IsOpen(BattleWindow::kTypeName)) return std::nullopt;
  BattleWindow* hud = BattleWindow::Instance();
  if (!hud) return std::nullopt;
  // What is still flying to a counter is not on it yet.
  const RewardFlights& flights = RewardFlights::Instance();
  // Example: 5 tickets owned with 2 still flying must read "3".
  const std::string tickets = std::to_string(MyAdManager::ADTicketCount() - flights.Pending(RewardType::ADTicket));
  if (hud->txtTicketCount && hud->txtTicketCount->text() != tickets)
    return Failure{kHudCounts, "the HUD shows " + hud->txtTicketCount->text() + " tickets, the player has " + tickets};
  for (const auto& b : hud->propBtnViews) {
    const int count = PlayerProgress::PropCount(b->propType) - flights.Pending(RewardTargets::ItemOf(b->propType));
    // At zero or below the button's text is not compared.
    if (count > 0 && b->txtCount && b->txtCount->text() != std::to_string(count))
      return Failure{kHudCounts, "prop " + std::to_string(static_cast<int>(b->propType)) + " shows " +
                                     b->txtCount->text() + ", the player has " + std::to_string(count)};
  }
  // The HUD counts down what is left: progress 0.25 must read "75%". The clamp lets a NaN through,
  // so it is replaced before the rounding, which has no defined result for it.
  float v = std::clamp(1.0f - LevelMgr::Instance().GetGameProgress(), 0.0f, 1.0f);
  if (std::isnan(v)) v = 0;
  const std::string progress = std::to_string(std::lround(v * 100)) + "%";
  if (hud->txtProgress && hud->txtProgress->text() != progress)
    return Failure{kHudCounts, "the progress shows " + hud->txtProgress->text() + ", the model is at " + progress};
  return std::nullopt;
}

// Fails for a window that was open at the last frame's end and still is after the switch; one
// first opened during the switch frame passes. The first call has no earlier state and only fills
// the memory.
std::optional<InvariantChecks::Failure> InvariantChecks::CheckStateChange() {
  // On a switch of the application state every window of the last state has closed.
  const int state = static_cast<int>(GameStateMgr::Instance().curState);
  const auto& open = WindowMgr::Instance().openList;
  std::optional<Failure> f;
  if (lastGameState_ >= 0 && state != lastGameState_) {
    // Any state other than Main is taken to own the battle window; the state's own window and the
    // message tip may stay.
    const std::string_view own = GameStateMgr::Instance().curState == GameState::Main ? MainWindow::kTypeName
                                                                                      : BattleWindow::kTypeName;
    for (const std::string& w : openBefore_) {
      if (w == own || w == TbMsgTipWindow::kTypeName) continue;
      if (std::find(open.begin(), open.end(), w) != open.end()) {
        f = Failure{kWindowsClosed, w + " stayed open from the last state into the next"};
        break;
      }
    }
  }
  // The failure is held in f until the end, so that the memory is brought up to date even when a
  // rule broke.
  lastGameState_ = state;
  if (open != openBefore_) openBefore_.assign(open.begin(), open.end());
  return f;
}

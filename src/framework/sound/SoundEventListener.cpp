// The bus messages heard and their sounds, with the break streak's pitch and the warning's rest.
#include "framework/sound/SoundEventListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/state/GameStateMgr.h"

namespace {
using Handler = void (SoundEventListener::*)(const MsgArgs&);
}  // namespace

// The messages heard, with their handlers; registered and removed together.
template <class F>
void SoundEventListener::ForEachHandler(F&& f) {
  const std::pair<SendType, Handler> table[] = {
      {SendType::AddBasket, &SoundEventListener::OnAddBasket},
      {SendType::UseEliminateProp, &SoundEventListener::OnAddBasket},
      {SendType::UseProp, &SoundEventListener::OnUseProp},
      {SendType::RefreshGameProgress, &SoundEventListener::OnProgress},
      {SendType::WarningOffset, &SoundEventListener::OnWarning},
      {SendType::SignDayChange, &SoundEventListener::OnSignDay},
      {SendType::StartBattle, &SoundEventListener::OnStartBattle},
  };
  for (const auto& [type, handler] : table) f(type, BroadcastCallBack(this, handler));
}

void SoundEventListener::Register(SoundMgr* owner) {
  owner_ = owner;
  ForEachHandler([](SendType type, const BroadcastCallBack& cb) { Send::RegisterMsg(type, cb); });
}

void SoundEventListener::Unregister() {
  if (!owner_) return;
  ForEachHandler([](SendType type, const BroadcastCallBack& cb) { Send::UnregisterMsg(type, cb); });
  owner_ = nullptr;
}

float SoundEventListener::NextBreakPitch(double now) {
  streak_ = now - lastBreak_ <= kStreakGap ? streak_ + 1 : 0;
  lastBreak_ = now;
  const int step = kStreakSteps[static_cast<size_t>(std::min<int>(streak_, kStreakSteps.size() - 1))];
  return static_cast<float>(std::exp2(step / 12.0));
}

// Sounds never fail a dispatch: arguments of an unexpected shape are ignored.
void SoundEventListener::OnAddBasket(const MsgArgs&) { owner_->PlaySound(SoundNames::Tap); }

void SoundEventListener::OnUseProp(const MsgArgs& args) {
  if (args.Is<bool>(1) && args.Get<bool>(1)) owner_->PlaySound(SoundNames::Prop);
}

void SoundEventListener::OnProgress(const MsgArgs& args) {
  // True: a ball has gone; false: the count was reset for a new level.
  if (args.Is<bool>(0) && args.Get<bool>(0))
    owner_->PlaySound(SoundNames::Break, NextBreakPitch(dg::Time::unscaledTime()));
}

void SoundEventListener::OnWarning(const MsgArgs& args) {
  const bool near = args.Is<bool>(0) && args.Get<bool>(0);
  const double now = dg::Time::unscaledTime();
  if (near && !near_ && now - lastWarning_ >= kWarningRest) {
    owner_->PlaySound(SoundNames::Warning);
    lastWarning_ = now;
  }
  near_ = near;
}

void SoundEventListener::OnSignDay(const MsgArgs&) { owner_->PlaySound(SoundNames::Claim); }

void SoundEventListener::OnStartBattle(const MsgArgs&) { owner_->PlayStateMusic(GameStateMgr::Instance().curState); }

#include "framework/sound/SoundEventListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/state/GameStateMgr.h"

void SoundEventListener::Register(SoundMgr* owner) {
  owner_ = owner;
  Send::RegisterMsg(SendType::AddBasket, BroadcastCallBack(this, &SoundEventListener::OnAddBasket));
  Send::RegisterMsg(SendType::UseEliminateProp, BroadcastCallBack(this, &SoundEventListener::OnAddBasket));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(this, &SoundEventListener::OnUseProp));
  Send::RegisterMsg(SendType::RefreshGameProgress, BroadcastCallBack(this, &SoundEventListener::OnProgress));
  Send::RegisterMsg(SendType::WarningOffset, BroadcastCallBack(this, &SoundEventListener::OnWarning));
  Send::RegisterMsg(SendType::SignDayChange, BroadcastCallBack(this, &SoundEventListener::OnSignDay));
  Send::RegisterMsg(SendType::StartBattle, BroadcastCallBack(this, &SoundEventListener::OnStartBattle));
}

void SoundEventListener::Unregister() {
  if (!owner_) return;
  Send::UnregisterMsg(SendType::AddBasket, BroadcastCallBack(this, &SoundEventListener::OnAddBasket));
  Send::UnregisterMsg(SendType::UseEliminateProp, BroadcastCallBack(this, &SoundEventListener::OnAddBasket));
  Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(this, &SoundEventListener::OnUseProp));
  Send::UnregisterMsg(SendType::RefreshGameProgress, BroadcastCallBack(this, &SoundEventListener::OnProgress));
  Send::UnregisterMsg(SendType::WarningOffset, BroadcastCallBack(this, &SoundEventListener::OnWarning));
  Send::UnregisterMsg(SendType::SignDayChange, BroadcastCallBack(this, &SoundEventListener::OnSignDay));
  Send::UnregisterMsg(SendType::StartBattle, BroadcastCallBack(this, &SoundEventListener::OnStartBattle));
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
  if (args.Is<bool>(0) && args.Get<bool>(0)) owner_->PlaySound(SoundNames::Break, NextBreakPitch(dg::Time::unscaledTime()));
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

void SoundEventListener::OnStartBattle(const MsgArgs&) {
  owner_->PlayStateMusic(GameStateMgr::Instance().curState);
}

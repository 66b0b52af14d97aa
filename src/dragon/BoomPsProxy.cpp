// Showing the break effect, restarting its particles, and hiding it when its timer ends.
#include "dragon/BoomPsProxy.h"

#include <memory>

#include "engine/fx/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "framework/core/CoDelegator.h"
#include "framework/pool/ObjectPool.h"

namespace {
// The proxy may be gone when the timer ends; the flag says whether it still listens.
dg::Routine HideLater(std::weak_ptr<bool> listening, BoomPsProxy* proxy) {
  co_await dg::WaitForSeconds{BoomPsProxy::kShowTime};
  if (auto l = listening.lock(); l && *l) proxy->ClearData();
}
}  // namespace

BoomPsProxy::BoomPsProxy(dg::GameObject* effect) : itemGo_(effect) {}

BoomPsProxy::~BoomPsProxy() { *alive_ = false; }

bool BoomPsProxy::IsShowing() const {
  dg::GameObject* go = itemGo_.Get();
  return go && go->activeSelf();
}

void BoomPsProxy::SetData(const dg::Vector3& position) {
  dg::GameObject* go = itemGo_.Get();
  if (!go) return;
  go->transform()->SetPosition(position);
  go->SetActive(true);
  if (auto* ps = go->GetComponent<dg::ParticleEffect>()) {
    ps->Stop(true);
    ps->Play();
  }
  StopTimer();
  boomCor = CoDelegator::StartRoutine(HideLater(alive_, this), "BoomPs");
}

void BoomPsProxy::ClearData() {
  boomCor = {};
  if (dg::GameObject* go = itemGo_.Get()) go->SetActive(false);
}

void BoomPsProxy::StopTimer() {
  if (boomCor.valid()) CoDelegator::StopRoutine(boomCor);
  boomCor = {};
}

void BoomPsProxy::Recycle() {
  StopTimer();
  if (dg::GameObject* go = itemGo_.Get()) ObjectPool::Instance().Recycle(go, true);
  itemGo_.Reset();
}

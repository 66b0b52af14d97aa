// Picks the balls to burst at and reuses the effects that have finished showing.
#include "dragon/ReviveBurst.h"

#include <algorithm>

#include "dragon/ZumaBallView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/pool/ObjectPool.h"

void ReviveBurst::Play(const std::vector<ZumaBallView*>& balls) {
  int shown = 0;
  // The count has to come first because the stride depends on it. Its test must match the one in
  // the second loop, or the spacing no longer fits.
  for (const ZumaBallView* b : balls)
    if (b && b->IsActive() && b->transform()) ++shown;
  if (shown == 0) return;
  // Division rounded up keeps the bursts within the limit: 24 balls give stride 1, 25 give stride
  // 2 and 13 bursts, 60 give stride 3 and 20 bursts.
  const int stride = std::max(1, (shown + kMaxBursts - 1) / kMaxBursts);
  int index = 0;
  for (const ZumaBallView* b : balls) {
    if (!b || !b->IsActive() || !b->transform()) continue;
    if (index++ % stride != 0) continue;
    if (BoomPsProxy* fx = Free()) fx->SetData(b->transform()->position());
  }
}

// The list grows only when no kept effect is free. Null means the pool gave nothing, and Play then
// skips that ball.
BoomPsProxy* ReviveBurst::Free() {
  for (auto& fx : effects_)
    if (!fx->IsShowing() && fx->ItemGo()) return fx.get();
  dg::GameObject* go = ObjectPool::Instance().Get("Particle", kEffect, nullptr, true);
  if (!go) return nullptr;
  effects_.push_back(std::make_unique<BoomPsProxy>(go));
  return effects_.back().get();
}

int ReviveBurst::showingCount() const {
  return static_cast<int>(
      std::count_if(effects_.begin(), effects_.end(), [](const auto& fx) { return fx->IsShowing(); }));
}

void ReviveBurst::Recycle() {
  for (auto& fx : effects_) fx->Recycle();
  effects_.clear();
}

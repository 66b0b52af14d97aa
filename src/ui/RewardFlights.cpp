// The icon pool on the top window layer, the bowed flight of each icon towards a counter that
// may move meanwhile, and the amounts held back until they land.
#include "ui/RewardFlights.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/Util.h"
#include "framework/window/UIRootTwoD.h"
#include "ui/sign/RewardIcon.h"

namespace {

// Values above 6 share the last slot, which keeps the index inside the seven entries of pending_.
size_t IndexOf(RewardType item) { return std::min(static_cast<size_t>(item), size_t{6}); }

// The rect's centre is used where there is one, because a transform's position follows its pivot
// and could sit at an edge.
dg::Vector2 CenterOf(const dg::Transform* t) {
  if (const auto* rt = dynamic_cast<const dg::RectTransform*>(t)) return rt->worldRect().center();
  const dg::Vector3 p = t->position();
  return {p.x, p.y};
}

std::string SpriteOf(RewardType item) {
  return item == RewardType::Coin ? std::string("coin") : std::string(RewardIcon::SpriteName(item));
}

}  // namespace

// The first icon's weak reference stands for the whole pool: while it is alive the pool is reused,
// and once its layer is gone all icons are built again. Returns false when there is no top layer
// to build on.
bool RewardFlights::EnsurePool() {
  if (icons_[0].rect) return true;
  UIRootTwoD* root = UIRootTwoD::Instance();
  dg::Canvas* top = root ? root->systemCanvas : nullptr;
  if (!top) return false;
  // A new top layer (the first flight, or a new UI root): nothing of the old one is in the air.
  pending_.fill(0);
  for (size_t i = 0; i < icons_.size(); ++i) {
    Icon& icon = icons_[i];
    // Clears busy, share and the landing action left from the old layer, so FreeIcon can hand this
    // slot out again.
    icon = Icon{};
    dg::GameObject* go = dg::GameObject::Create("RewardFlight" + std::to_string(i), top->transform());
    auto* rt = go->AddComponent<dg::RectTransform>();
    rt->SetSizeDelta({kIconSize, kIconSize});
    icon.image = go->AddComponent<dg::Image>();
    // Icons cross the buttons below them and must not catch their taps.
    icon.image->SetRaycastTarget(false);
    icon.rect = rt;
    go->SetActive(false);
  }
  return true;
}

RewardFlights::Icon* RewardFlights::FreeIcon() {
  for (Icon& icon : icons_)
    if (!icon.busy && icon.rect) return &icon;
  return nullptr;
}

// Splits the amount over the icons by whole division. An amount of 7 gives 5 icons carrying 1, 1,
// 1, 1 and 3.
void RewardFlights::Fly(RewardType item, int amount, const dg::Transform* from, dg::Transform* to, Landed landed) {
  amount = std::max(amount, 0);
  // The lower bound of 1 makes an amount of 0 still fly one icon, and keeps the division below
  // from dividing by zero.
  const int count = std::clamp(amount, 1, kMaxIconsPerReward);
  const bool canFly = from && to && EnsurePool();
  // The whole amount is held back before any share lands, so a landing action run inside the loop
  // already sees the rest as pending.
  pending_[IndexOf(item)] += amount;
  const std::string sprite = SpriteOf(item);
  int left = amount;
  for (int i = 0; i < count; ++i) {
    // The last icon carries what the others' even shares leave over.
    const int share = i == count - 1 ? left : amount / count;
    left -= share;
    Icon* icon = canFly ? FreeIcon() : nullptr;
    // Without a usable start, target or pool, or with all 16 icons busy, this share lands now. The
    // action still runs once per share.
    if (!icon) {
      pending_[IndexOf(item)] -= share;
      if (landed) landed();
      continue;
    }
    icon->busy = true;
    icon->item = item;
    icon->share = share;
    icon->landed = landed;
    dg::RectTransform* rt = icon->rect.Get();
    if (!sprite.empty()) Util::SetSprite(icon->image, sprite, RewardIcon::kAtlas);
    icon->image->SetColor(dg::Color::white());
    const dg::Vector2 start = CenterOf(from);
    rt->SetPosition({start.x, start.y, 0});
    // Zero scale keeps the icon unseen while it waits out its stagger delay.
    rt->SetLocalScale(dg::Vector3::zero());
    rt->SetAsLastSibling();
    rt->gameObject()->SetActive(true);
    // Read again on every step, so the path follows a moving counter; if the counter is destroyed,
    // the icon heads back to its start.
    dg::Weak<dg::Transform> target(to);
    // Positions here are in world space, so the canvas-unit lift is scaled by the layer.
    const float lift = kArcLift * (rt->parent() ? rt->parent()->lossyScale().y : 1.0f);
    // Pops up where it was won, then bows towards the counter and shrinks into it.
    icon->tween = dg::Tweens::Value(0, 1, kFlySeconds,
                                    [rt, start, target, lift](float t) {
                                      const dg::Vector2 end = target ? CenterOf(target.Get()) : start;
                                      const float u = std::clamp(t, 0.0f, 1.0f);
                                      const dg::Vector2 p = start + (end - start) * u;
                                      // 4u(1 - u) is 0 at both ends and 1 halfway, so the path
                                      // rises by the full lift at u = 0.5.
                                      const float bow = lift * 4 * u * (1 - u);
                                      rt->SetPosition({p.x, p.y + bow, 0});
                                      // Full growth is reached at u = 0.2, where the scale is
                                      // 0.91; from there it shrinks to 0.55 at the end.
                                      const float grow = std::min(1.0f, u * 5);
                                      const float s = grow * (1 - 0.45f * u);
                                      rt->SetLocalScale({s, s, 1});
                                    })
                      .SetEase(dg::Ease::InOutQuad)
                      .SetDelay(kStagger * static_cast<float>(i))
                      .SetUpdate(true)
                      .SetLink(rt->gameObject())
                      .OnComplete([this, icon] { Land(*icon); });
  }
}

// Frees the icon and lowers the pending amount before the action runs, so a counter refreshed
// there reads the new value.
void RewardFlights::Land(Icon& icon) {
  if (!icon.busy) return;
  icon.busy = false;
  icon.tween = {};
  pending_[IndexOf(icon.item)] -= icon.share;
  icon.share = 0;
  if (dg::RectTransform* rt = icon.rect.Get()) rt->gameObject()->SetActive(false);
  // Moved out first because the action may start another flight, which can take this same icon and
  // set its own action.
  Landed landed = std::move(icon.landed);
  icon.landed = nullptr;
  if (landed) landed();
}

int RewardFlights::Pending(RewardType item) const { return pending_[IndexOf(item)]; }

int RewardFlights::activeCount() const {
  return static_cast<int>(std::count_if(icons_.begin(), icons_.end(), [](const Icon& i) { return i.busy; }));
}

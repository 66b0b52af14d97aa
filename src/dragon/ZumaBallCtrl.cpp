// A single simple chain along a serpentine over the road.
#include "dragon/ZumaBallCtrl.h"

#include <algorithm>
#include <array>

#include "dragon/FlyBasket.h"
#include "dragon/ZumaBallView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ColorPalette.h"
#include "progression/level/LevelMgr.h"
#include "progression/props/PropType.h"

namespace {
constexpr float kSpacing = 0.62f;
constexpr float kBallY = 0.45f;
constexpr float kShootFrom = 0.0f;  // balls past this distance are in the shoot area
const std::array<dg::Vector3, 8> kPath = {{{-4.6f, kBallY, 12.0f},
                                           {4.2f, kBallY, 12.0f},
                                           {4.2f, kBallY, 9.2f},
                                           {-4.2f, kBallY, 9.2f},
                                           {-4.2f, kBallY, 6.4f},
                                           {4.2f, kBallY, 6.4f},
                                           {4.2f, kBallY, 3.6f},
                                           {0.0f, kBallY, 3.6f}}};
}  // namespace

void ZumaBallCtrl::Init(dg::GameObject* road) { road_ = road; EnsureShootArea(); }

void ZumaBallCtrl::EnsureShootArea() {
  if (shootArea_) return;
  auto* go = dg::GameObject::Create("ShootArea", transform());
  go->transform()->SetPosition({0, kBallY, 7.8f});
  shootArea_ = go->transform();
}

dg::Vector3 ZumaBallCtrl::PathPoint(float d) const {
  if (d <= 0) return kPath[0] + dg::Vector3{d, 0, 0};
  for (size_t i = 1; i < kPath.size(); ++i) {
    const float len = dg::Vector3::Distance(kPath[i - 1], kPath[i]);
    if (d <= len) return kPath[i - 1] + (kPath[i] - kPath[i - 1]) * (d / len);
    d -= len;
  }
  return kPath.back();
}

ZumaBallView* ZumaBallCtrl::AddBall(ColorType color, const dg::Vector3& position) {
  auto* go = dg::GameObject::Create("ball", transform());
  go->transform()->SetPosition(position);
  auto* mr = go->AddComponent<dg::MeshRenderer>();
  mr->mesh.shape = dg::MeshShape::Sphere;
  mr->mesh.size = {0.58f, 0.58f, 0.58f};
  mr->material.color = ColorPalette::Of(static_cast<int>(color));
  auto* view = go->AddComponent<ZumaBallView>();
  view->colorType = color;
  balls_.push_back({view, -1});
  return view;
}

void ZumaBallCtrl::SetData(bool isBoss) {
  (void)isBoss;
  EnsureShootArea();
  auto& lm = LevelMgr::Instance();
  if (!lm.curData) return;
  // One ball per seat, in groups of three of the level's colours in basket order.
  std::vector<ColorType> colors;
  const auto& baskets = lm.curData->LayerTypeData.BasketTypeList;
  for (const auto& b : baskets)
    for (int s = 0; s < static_cast<int>(b.ScaleType); ++s) colors.push_back(b.ColorType);
  const size_t count = std::min<size_t>(colors.size(), 64);
  // The whole chain is on the road from the start, its tail at the cave.
  headDistance_ = static_cast<float>(count) * kSpacing;
  for (size_t i = 0; i < count; ++i) {
    const size_t pick = (i / 3 * 7 + i % 3) % colors.size();
    ZumaBallView* v = AddBall(colors[pick], {});
    balls_.back().distance = headDistance_ - static_cast<float>(i) * kSpacing;
    v->transform()->SetPosition(PathPoint(balls_.back().distance));
  }
}

void ZumaBallCtrl::OnUpdate(float speed) {
  if (LevelMgr::IsOver || !LevelMgr::DragonCanMove) return;
  const float dt = dg::Engine::Current().clock().deltaTime();
  headDistance_ += speed * dt * 0.35f;
  int k = 0;
  for (Ball& b : balls_) {
    if (b.distance < 0 && b.distance != -1) b.distance = -1;
    ZumaBallView* v = b.view.Get();
    if (!v || b.distance == -1) continue;
    if (v->IsDead) continue;
    // Gaps close: each live ball sits one spacing behind the one before it.
    b.distance = headDistance_ - static_cast<float>(k++) * kSpacing;
    v->transform()->SetPosition(PathPoint(b.distance));
  }
}

ZumaBallView* ZumaBallCtrl::GetInShootAreaZumaBall(ColorType color) {
  if (LevelMgr::IsOver || !LevelMgr::DragonCanMove) return nullptr;
  for (const Ball& b : balls_) {
    ZumaBallView* v = b.view.Get();
    if (!v || v->IsDead || v->IsBulletTarget || v->colorType != color) continue;
    if (!LevelMgr::InUseAtkRangeProp && b.distance != -1 && b.distance < kShootFrom) continue;
    return v;
  }
  return nullptr;
}

void ZumaBallCtrl::DestoryBody(int count, ColorType color) {
  for (const Ball& b : balls_) {
    if (count <= 0) break;
    ZumaBallView* v = b.view.Get();
    if (!v || v->IsDead || v->IsBulletTarget || v->colorType != color) continue;
    v->Hit();
    --count;
  }
}

void ZumaBallCtrl::AddFlyBasket(FlyBasket* basket) {
  if (!basket) return;
  EnsureShootArea();
  const ColorType color = basket->FlyColor();
  const int seats = basket->FlySeats();
  dg::Weak<ZumaBallCtrl> self(this);
  basket->SetZumaDragonHead(shootArea_.Get(), [self, color, seats] {
    Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, false));
    if (ZumaBallCtrl* c = self.Get()) c->DestoryBody(seats, color);
  });
}

void ZumaBallCtrl::UseSortProp() {
  std::stable_sort(balls_.begin(), balls_.end(), [](const Ball& a, const Ball& b) {
    const ZumaBallView* va = a.view.Get();
    const ZumaBallView* vb = b.view.Get();
    return (va ? static_cast<int>(va->colorType) : 999) < (vb ? static_cast<int>(vb->colorType) : 999);
  });
}

void ZumaBallCtrl::Recycle() {
  for (Ball& b : balls_)
    if (ZumaBallView* v = b.view.Get()) dg::GameObject::Destroy(v->gameObject());
  balls_.clear();
  headDistance_ = 0;
  if (dg::GameObject* road = road_.Get()) ObjectPool::Instance().Recycle(road, false);
  road_.Reset();
}

void ZumaBallCtrl::RecycleBody() { headDistance_ -= 4.0f; }

int ZumaBallCtrl::aliveCount() const {
  int n = 0;
  for (const Ball& b : balls_)
    if (const ZumaBallView* v = b.view.Get(); v && !v->IsDead) ++n;
  return n;
}

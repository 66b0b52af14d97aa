// Taps as fast as an impatient finger: bumps cut short by the next bump must leave every
// tween slot to one tween at a time (this ran off a freed shake's waypoints before).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleTest.h"
#include "engine/tween/Tweens.h"

namespace {

using dgtest::BattleTest;

class RapidTapTest : public BattleTest {
 protected:
  // The enabled baskets of the pile, from the top-left corner of the screen outwards.
  std::vector<BasketView*> FromTopLeft(bool blockedOnly = false) {
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector2 screen = engine().Service<dg::UiSystem>().screenSize();
    std::vector<std::pair<float, BasketView*>> order;
    for (BasketView* b : baskets()) {
      if (!b->IsEnable || b->HasUse() || (blockedOnly && b->IsWayClear())) continue;
      const dg::Vector3 p = cam->WorldToScreenPoint(b->transform()->position(), screen);
      order.emplace_back(p.x - p.y, b);  // screen y grows upwards
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BasketView*> out;
    for (const auto& o : order) out.push_back(o.second);
    return out;
  }
  // A tap, and the frame that takes it lasting 35 ms as on a busy phone: a bump against a
  // basket right in front is over within that one frame.
  void TapInASlowFrame(const BasketView* b) {
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector2 screen = engine().Service<dg::UiSystem>().screenSize();
    const dg::Vector3 p = cam->WorldToScreenPoint(b->transform()->position() + dg::Vector3{0, 1.1f, 0}, screen);
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
    Step(1, 0.035f);
  }
  // The blocked basket nearest to `b` on the board, other than `b`.
  BasketView* Neighbour(const BasketView* b) {
    BasketView* best = nullptr;
    float bestDist = 1e9f;
    for (BasketView* o : baskets()) {
      if (o == b || !o->IsEnable || o->HasUse() || o->IsWayClear()) continue;
      const float d = (o->transform()->position() - b->transform()->position()).sqrMagnitude();
      if (d < bestDist) {
        bestDist = d;
        best = o;
      }
    }
    return best;
  }
};

TEST_F(RapidTapTest, AlternatingTapsThirtyMillisecondsApartKeepEveryTweenToItself) {
  Boot(1);
  std::vector<BasketView*> corner = FromTopLeft();
  ASSERT_GE(corner.size(), 4u);
  TapBasket(corner[0]);
  TapBasket(corner[1]);
  // Two blocked neighbours at the corner, tapped in turn two frames apart: bump after bump.
  std::vector<BasketView*> rest = FromTopLeft(true);

  ASSERT_FALSE(rest.empty());
  BasketView* a = rest[0];
  BasketView* b = Neighbour(a);
  ASSERT_NE(b, nullptr);
  for (int i = 0; i < 25; ++i) TapInASlowFrame(i % 2 ? b : a);
  StepSeconds(3);
  EXPECT_FALSE(log.Contains("Sequence: a tween can be added once"));
  // The bumps have settled: both boxes are back in their baskets at their own size.
  for (BasketView* v : {a, b}) {
    if (v->HasUse()) continue;
    EXPECT_NEAR(v->BoxTr->localPosition().z, 0.0f, 1e-3f);
    EXPECT_NEAR(v->BoxTr->localScale().x, 1.0f, 1e-3f);
  }
}

}  // namespace

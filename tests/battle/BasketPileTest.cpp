// The pile: free and blocked baskets, the bump's distance and time, pinning by stacked
// baskets, stretches, the tutorial hand and the Eliminate branch of a tap.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleTest.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "framework/window/TbMsgTipWindow.h"
#include "levelmodel/map/BattleLayout.h"
#include "support/VectorAsserts.h"

namespace {

using dgtest::BattleTest;

float Lightness(const BasketView* b) {
  const dg::Color c = b->basketColorRender[0]->material.color;
  return c.r + c.g + c.b;
}

LayerTypeData MapOf(std::vector<BasketArrangeData> baskets) {
  LayerTypeData m;
  m.BasketTypeList = std::move(baskets);
  return m;
}

TEST_F(BattleTest, ABasketWithAnotherAheadBumpsAndStays) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -9), Basket(0, -6), Basket(2, -9)}));
  BasketView* back = baskets()[0];
  TapBasket(back);
  EXPECT_EQ(slot(0).BasketView, nullptr);
  EXPECT_FALSE(back->HasUse());
  EXPECT_TRUE(back->impactTween.IsActive());
  StepSeconds(0.5f);
  EXPECT_NEAR(back->BoxTr->localPosition().z, 0.0f, 1e-4f);
  // The one in front and the one beside it are free; a finger on the side facing the camera
  // takes a basket as well as one on its top.
  TapBasket(baskets()[1]);
  TapBasketSide(baskets()[2]);
  EXPECT_EQ(slot(0).BasketView, baskets()[1]);
  EXPECT_EQ(slot(1).BasketView, baskets()[2]);
}

// How far a box is turned about the vertical, in degrees either way.
float Yaw(const BasketView* b) {
  const float y = b->BoxTr->localEulerAngles().y;
  return std::fabs(y > 180 ? y - 360 : y);
}

// "Red-ness" of a basket's box: how far red stands above the other channels.
float Redness(const BasketView* b) {
  const dg::Color c = b->basketColorRender[0]->material.color;
  return c.r - std::max(c.g, c.b);
}

// A blocked tap is answered where the player looks: the basket in the way blinks red and the
// tapped one, back in place, shakes its head; then both look as before.
TEST_F(BattleTest, ABlockedTapFlashesTheBlockerRedAndShakesTheTappedBasket) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -9), Basket(0, -6), Basket(2, -9)}));
  BasketView* back = baskets()[0];
  BasketView* front = baskets()[1];
  BasketView* aside = baskets()[2];
  const dg::Color frontColour = front->basketColorRender[0]->material.color;
  TapBasket(back);
  float reddest = Redness(front), asideReddest = Redness(aside), turn = 0, frontTurn = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    reddest = std::max(reddest, Redness(front));
    asideReddest = std::max(asideReddest, Redness(aside));
    turn = std::max(turn, Yaw(back));
    frontTurn = std::max(frontTurn, Yaw(front));
  }
  EXPECT_GT(reddest, Redness(aside) + 0.4f) << "the blocker did not flash red";
  EXPECT_NEAR(asideReddest, Redness(aside), 1e-4f) << "a basket not in the way flashed";
  EXPECT_GT(turn, 5.0f) << "the tapped basket did not shake";
  EXPECT_LT(frontTurn, 0.5f);
  StepSeconds(0.5f);
  const dg::Color now = front->basketColorRender[0]->material.color;
  EXPECT_NEAR(now.r, frontColour.r, 1e-3f);
  EXPECT_NEAR(now.g, frontColour.g, 1e-3f);
  EXPECT_NEAR(now.b, frontColour.b, 1e-3f);
  EXPECT_LT(Yaw(back), 0.01f);
}

// A finger resting on a basket that can be taken lights it up until it lifts; a pinned basket
// does not light up.
TEST_F(BattleTest, APressLightsUpATappableBasketOnly) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -6), Basket(0.3f, -6.3f, 0, ScaleType::Small, 0.6f)}));
  BasketView* pinned = baskets()[0];
  BasketView* top = baskets()[1];
  ASSERT_FALSE(pinned->IsEnable);
  ASSERT_TRUE(top->IsEnable);
  struct Case {
    BasketView* basket;
    dg::Vector3 at;  // a point of it the finger rests on
    bool lights;
  };
  // The pinned one on the corner the upper one leaves uncovered.
  for (Case c : {Case{top, TapPointsOf(*top, Eye()).top, true}, Case{pinned, {-0.25f, 1.1f, -6.25f}, false}}) {
    const float rest = Lightness(c.basket);
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    const dg::Vector3 p = cam->WorldToScreenPoint(c.at, engine().Service<dg::UiSystem>().screenSize());
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
    Step();
    if (c.lights) EXPECT_GT(Lightness(c.basket), rest + 0.3f);
    else EXPECT_NEAR(Lightness(c.basket), rest, 1e-4f);
    // Lifted away from it: no tap, and its colour returns.
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {5, 5}});
    Step();
    EXPECT_NEAR(Lightness(c.basket), rest, 1e-4f);
  }
  EXPECT_EQ(slot(0).BasketView, nullptr);
}

struct BumpCase {
  float gap;      // hit distance of the nearest ray
  float travel;   // how far the box moves
  float seconds;  // and in how long
};

TEST_F(BattleTest, TheBumpMovesUpToTheObstacleInAtMostAFrameOfPointOneFiveSeconds) {
  Boot(0);
  // With a collider 1.0 deep, an obstacle 3.0 away gives 2.5 in 0.15 s (not 0.208), one 1.0
  // away 0.5 in about 0.042 s. The obstacle's near face is `gap` ahead of the basket's centre.
  const BumpCase cases[] = {{3.0f, 2.5f, 0.15f}, {1.0f, 0.5f, 0.5f / 12.0f}};
  for (const BumpCase& c : cases) {
    LoadMap(MapOf({Basket(0, -9), Basket(0, -9 + c.gap + 0.35f)}));
    BasketView* b = baskets()[0];
    b->basketCol->SetSize({0.7f, 1.2f, 1.0f});
    ASSERT_FALSE(b->CheckMoveOut()) << c.gap;
    float farthest = 0;
    float at = -1;
    for (int i = 1; i <= 180; ++i) {
      Step(1, 1.0f / 600);
      const float z = b->BoxTr->position().z + 9;
      if (z > farthest + 1e-5f) {
        farthest = z;
        at = static_cast<float>(i) / 600;
      }
    }
    EXPECT_NEAR(farthest, c.travel, 0.02f) << c.gap;
    EXPECT_NEAR(at, c.seconds, 2.0f / 600) << c.gap;
    StepSeconds(0.5f);
  }
}

TEST_F(BattleTest, ARayThatHitsNothingDoesNotHideTheNearestObstacle) {
  Boot(0);
  // Only the right ray meets the neighbour ahead (shifted by 0.6): the bump goes to it.
  LoadMap(MapOf({Basket(0, -9), Basket(0.6f, -7)}));
  EXPECT_FALSE(baskets()[0]->CheckMoveOut());
  EXPECT_TRUE(baskets()[0]->impactTween.IsActive());
  // Shifted by 1.2 it is beside the way out, not in it.
  LoadMap(MapOf({Basket(0, -9), Basket(1.2f, -7)}));
  EXPECT_TRUE(baskets()[0]->CheckMoveOut());
}

TEST_F(BattleTest, ABasketLyingHigherThanHalfAUnitPinsTheOneBelowUntilItLeaves) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -6), Basket(0.3f, -6.3f, 0, ScaleType::Small, 0.6f), Basket(3, -6),
                 Basket(3.3f, -6.3f, 0, ScaleType::Small, 0.4f)}));
  BasketView* under = baskets()[0];
  BasketView* over = baskets()[1];
  EXPECT_FALSE(under->IsEnable);
  EXPECT_FALSE(under->arrowTr->gameObject()->activeSelf());
  EXPECT_EQ(under->upBasketList, std::vector<BasketView*>{over});
  const float pinnedLight = Lightness(under);
  // 0.4 higher is a neighbour under it, not a pin.
  EXPECT_TRUE(baskets()[2]->IsEnable);
  EXPECT_TRUE(baskets()[2]->upBasketList.empty());
  // A tap on the pinned basket (on the corner of its rim the upper one leaves uncovered) does
  // nothing.
  Tap({-0.25f, BattleLayout::kBasketWallHeight, -6.25f});
  EXPECT_EQ(slot(0).BasketView, nullptr);
  EXPECT_FALSE(under->impactTween.IsActive());
  // The one on top leaves; once its first leg is flown the one below is free.
  ClearChain();
  TapBasket(over);
  EXPECT_EQ(slot(0).BasketView, over);
  ASSERT_TRUE(StepUntil([&] { return under->IsEnable; }, 3));
  EXPECT_TRUE(under->arrowTr->gameObject()->activeSelf());
  EXPECT_NEAR(pinnedLight / Lightness(under), 0.45f, 0.01f);
}

TEST_F(BattleTest, BodiesStretchWithTheirSizeAndArrowsKeepTheirLength) {
  Boot(0);
  LoadMap(MapOf(
      {Basket(-2, -6, 0, ScaleType::Small), Basket(0, -6, 0, ScaleType::Medium), Basket(2, -6, 0, ScaleType::Large)}));
  const float stretch[] = {1, 1.5f, 2};
  for (int i = 0; i < 3; ++i) {
    BasketView* b = baskets()[static_cast<size_t>(i)];
    EXPECT_FLOAT_EQ(b->BodyTr->localScale().z, stretch[i]);
    EXPECT_FLOAT_EQ(b->arrowTr->localScale().z, b->defaultArrowSize.y / stretch[i]);
  }
}

TEST_F(BattleTest, TheTutorialHandPointsAtAFreeBasketOnLevelZeroOnly) {
  Boot(0);
  dg::Transform* hand = view().BasketPile->handGuide;
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_EQ(baskets()[0]->fingerTr, hand);
  dgtest::ExpectNear(hand->position(), baskets()[0]->transform()->position());
  ClearChain();
  TapBasket(baskets()[0]);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(BattleTest, ARayHittingNeitherBasketNorParkLogsBothErrors) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -9), Basket(3, -9)}));
  // A stray collider on the basket layer, with no basket tag, ahead of basket 0's left ray.
  auto* stray = dg::GameObject::Create("stray");
  stray->SetLayer(8);
  stray->transform()->SetPosition({-0.43f, 0, -6});
  auto* col = stray->AddComponent<dg::BoxCollider>();
  col->SetSize({0.3f, 3, 0.3f});
  EXPECT_EQ(baskets()[0]->GetCanMoveNum(), 0);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "****射线目标错误****"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "****发出射线者****"));
  EXPECT_EQ(baskets()[1]->GetCanMoveNum(), 4);
}

TEST_F(BattleTest, WithEliminateArmedATapTakesEvenABlockedBasket) {
  Boot(0);
  LoadMap(MapOf({Basket(0, -9, 0, ScaleType::Medium), Basket(0, -6), Basket(3, -6)}));
  ClearChain();
  BasketView* blocked = baskets()[0];
  Balls(blocked->ColorType, 8);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, true));
  Step();  // the hint settles into its place before the player can tap
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  EXPECT_FLOAT_EQ(view().speedMul, 0);
  EXPECT_TRUE(LevelMgr::InUseEliminateProp);
  TapBasket(blocked);
  EXPECT_FALSE(LevelMgr::InUseEliminateProp);
  EXPECT_TRUE(blocked->HasUse());
  EXPECT_EQ(slot(0).BasketView, nullptr);
  EXPECT_FLOAT_EQ(view().speedMul, 1);
  EXPECT_FALSE(LevelMgr::DragonCanMove);  // until it lands
  ASSERT_TRUE(StepUntil([&] { return LevelMgr::DragonCanMove; }, 5));
  EXPECT_EQ(chain().aliveCount(), 2);  // a Medium basket takes six balls of its colour
  EXPECT_FALSE(blocked->BoxTr->gameObject()->activeSelf());
  EXPECT_EQ(dg::GameObject::Find("Win_TbMsgTipWindow(Clone)") == nullptr || !TbMsgTipWindow::Instance()->isSpecial,
            true);
}

TEST_F(BattleTest, AReducerRunningDuringEliminateComesBackWhenTheBasketLands) {
  Boot(0);
  ClearChain();
  Balls(baskets()[0]->ColorType, 8);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  EXPECT_FLOAT_EQ(view().speedMul, 0.5f);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, true));
  Step();
  EXPECT_FLOAT_EQ(view().speedMul, 0);
  TapBasket(baskets()[0]);
  EXPECT_FLOAT_EQ(view().speedMul, 1);
  ASSERT_TRUE(StepUntil([&] { return LevelMgr::DragonCanMove; }, 5));
  EXPECT_FLOAT_EQ(view().speedMul, 0.5f);
  EXPECT_TRUE(view().HasCanUseBasket());
}

}  // namespace

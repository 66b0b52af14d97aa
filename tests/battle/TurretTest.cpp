// The turret row: firing one bullet per seat, removal at the next event 0, target reservation,
// homing bullets, the last-slot warning, locks and unlocks, and the revive.
#include <gtest/gtest.h>

#include "battle/BattleTest.h"
#include "battle/BulletProxy.h"
#include "engine/anim/AnimEventProxy.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/ui/Text.h"
#include "framework/window/TbMsgTipWindow.h"
#include "levelmodel/model/ParkInfo.h"

namespace {

using dgtest::BattleTest;

// Lays n baskets side by side, 1.4 apart from x = -3.5: Row(3) puts them at -3.5, -2.1 and -0.7.
// Sharing one line, they leave each other's way clear, so the tests may tap them in list order.
LayerTypeData Row(int n, ScaleType size = ScaleType::Small) {
  LayerTypeData m;
  for (int i = 0; i < n; ++i)
    m.BasketTypeList.push_back(BattleTest::Basket(-3.5f + 1.4f * static_cast<float>(i), -6, 0, size));
  return m;
}

class TurretTest : public BattleTest {
 protected:
  // Lands basket i on its slot and waits for the turret. A turret held by the test hears no
  // animation events: the test raises them itself.
  TurretCacheView& Land(int i, bool held = false) {
    TapBasket(baskets()[static_cast<size_t>(i)]);
    TurretCacheView* s = baskets()[static_cast<size_t>(i)]->targetCache;
    EXPECT_NE(s, nullptr);
    // The callback goes right after the tap, before the wait below; otherwise the standing turret
    // could raise events of its own and spend bullets before the test does.
    if (s && held) s->turretAnim->SetCallback(nullptr);
    StepUntil([&] { return s && s->m_State == TurretState::Alert; }, 3);
    return *s;
  }
  // Leaves `open` slots unlocked and locks the rest, as inactive model parks do.
  void LockFrom(int open) {
    // The flags live in the model, so SetData has to follow for the row to take them over.
    // LockFrom(2) leaves slots 0 and 1 open and locks 2 to 5.
    for (int i = 0; i < 6; ++i) LevelMgr::Instance().GetParkInfo(i)->IsActive = i < open;
    row().SetData();
  }
};

TEST_F(TurretTest, AMediumTurretFiresSixTimesAndLeavesAtTheSeventhEventZero) {
  Boot(0);
  LoadMap(Row(1, ScaleType::Medium));
  ClearChain();
  // Two balls more than the six bullets, so that every shot has a target and the count at the end
  // shows how many were spent.
  auto balls = Balls(baskets()[0]->ColorType, 8);
  TurretCacheView& s = Land(0, true);
  ASSERT_EQ(s.RemBulletCount, 6);
  for (int shot = 1; shot <= 6; ++shot) {
    // Event 0 aims and reserves a ball; event 1 fires at it and takes one bullet off both the
    // counter and its label. The order matters: event 1 has nothing to fire at unless an event 0
    // found a target first.
    s.AnimEvent(0);
    EXPECT_TRUE(s.targetZumaView.Get());
    EXPECT_TRUE(s.targetZumaView->IsReserved());
    s.AnimEvent(1);
    EXPECT_EQ(s.RemBulletCount, 6 - shot);
    EXPECT_EQ(s.txtCount->text(), std::to_string(6 - shot));
  }
  // The last bullet does not remove the turret. It stands in Alert at a count of 0 until the next
  // event 0, which drops the basket at once, while the turret object stays active until the
  // removal has played.
  EXPECT_EQ(s.m_State, TurretState::Alert);
  s.AnimEvent(0);
  EXPECT_EQ(s.m_State, TurretState::Forever);
  EXPECT_EQ(s.BasketView, nullptr);
  StepSeconds(0.6f);
  EXPECT_FALSE(s.TurretGo->activeSelf());
  EXPECT_TRUE(s.inFlyBulletProxy.empty());
  // 8 balls less 6 hits.
  EXPECT_EQ(chain().aliveCount(), 2);
}

TEST_F(TurretTest, TheAnimationFiresEveryBulletAndFreesTheSlot) {
  Boot(0);
  LoadMap(Row(1, ScaleType::Small));
  ClearChain();
  Balls(baskets()[0]->ColorType, 6);
  TurretCacheView& s = Land(0);
  // The callback is left in place here, so the animation itself raises the events. Both conditions
  // are needed: the slot must accept a new basket and the old turret must have disappeared.
  ASSERT_TRUE(StepUntil([&] { return s.CanUse() && !s.TurretGo->activeSelf(); }, 15));
  // A small turret carries 4 bullets, so 6 balls leave 2.
  EXPECT_EQ(chain().aliveCount(), 2);
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "炮台目标为空"));
}

TEST_F(TurretTest, TwoTurretsOfOneColourNeverChooseTheSameBall) {
  Boot(0);
  LoadMap(Row(2));
  ClearChain();
  // Both baskets get the colour of the first.
  baskets()[1]->ColorType = baskets()[0]->ColorType;
  // One ball for two turrets of its colour: whichever aims first reserves it, and the other must
  // come away without a target.
  Balls(baskets()[0]->ColorType, 1);
  TurretCacheView& a = Land(0, true);
  TurretCacheView& b = Land(1, true);
  a.AnimEvent(0);
  b.AnimEvent(0);
  EXPECT_TRUE(a.targetZumaView.Get());
  EXPECT_FALSE(b.targetZumaView.Get());
  // An event 1 without a target fires nothing and says so.
  b.AnimEvent(1);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "炮台目标为空"));
  // A shot without a target costs no bullet, so all four are still there.
  EXPECT_EQ(b.RemBulletCount, 4);
}

TEST_F(TurretTest, ABulletFollowsItsBallAndArrivesInDistanceOverEighteenSeconds) {
  Boot(0);
  ClearChain();
  ZumaBallView* ball = chain().AddBall(ColorType::red, {0, 0.5f, 9});
  auto* go = dg::GameObject::Create("bullet");
  go->transform()->SetPosition({0, 0.5f, 0});
  auto* bullet = go->AddComponent<BulletProxy>();
  bool arrived = false;
  // The ball is 9 away, so at 18 units per second the flight takes 0.5 s. The checks stand on
  // either side of that: 0.25 + 0.2 = 0.45 s is too early, and another 0.07 makes 0.52 s.
  bullet->MoveWorldToTarget(
      ball->transform(), [&] { arrived = true; }, dg::Ease::Linear);
  StepSeconds(0.25f);
  ball->transform()->SetPosition({2, 0.5f, 9});
  StepSeconds(0.2f);
  EXPECT_FALSE(arrived);
  StepSeconds(0.07f);
  EXPECT_TRUE(arrived);
  // The flight ends at 95% of the way from the start to the ball's present place: x = 1.9, z =
  // 8.55. A bullet aimed at the ball's old place would have stayed at x = 0.
  EXPECT_NEAR(go->transform()->position().x, 2 * 0.95f, 0.01f);
  EXPECT_NEAR(go->transform()->position().z, 9 * 0.95f, 0.01f);
}

TEST_F(TurretTest, TheLastFreeSlotWarnsAndAFullRowShowsTheTip) {
  Boot(0);
  LoadMap(Row(3));
  ClearChain();
  // Slots 0 and 1 are open. The first tap takes slot 0 and makes slot 1 the last free one, which
  // warns; the second tap fills it and ends the warning; the third finds no slot, so its basket
  // stays unused and the tip opens.
  LockFrom(2);
  EXPECT_FALSE(slot(0).warningTr->gameObject()->activeSelf());  // not at level start
  EXPECT_TRUE(slot(2).lockUI->gameObject()->activeSelf());
  TapBasket(baskets()[0]);
  EXPECT_TRUE(slot(1).warningTr->gameObject()->activeSelf());
  TapBasket(baskets()[1]);
  EXPECT_FALSE(slot(1).warningTr->gameObject()->activeSelf());
  TapBasket(baskets()[2]);
  EXPECT_FALSE(baskets()[2]->HasUse());
  ASSERT_NE(TbMsgTipWindow::Instance(), nullptr);
  EXPECT_EQ(TbMsgTipWindow::Instance()->txtTitle->text(), "More turret positions are needed!");
}

TEST_F(TurretTest, UnlockTurretOpensTheChosenSlotOrTheFirstLockedOne) {
  Boot(0);
  LockFrom(1);
  // The number after the flag chooses the slot. Without it, as in the second message, the first
  // locked slot opens, which is slot 1 because slot 2 is already open.
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::UnlockTurret, true, 2));
  EXPECT_EQ(slot(2).m_State, TurretState::Forever);
  EXPECT_EQ(slot(1).m_State, TurretState::Lock);
  // Unlocking also writes the model's park, not just the slot on screen.
  EXPECT_TRUE(LevelMgr::Instance().GetParkInfo(2)->IsActive);
  EXPECT_FALSE(slot(2).lockUI->gameObject()->activeSelf());
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::UnlockTurret, true));
  EXPECT_EQ(slot(1).m_State, TurretState::Forever);
  // With every slot open a Temporary one is upgraded; otherwise nothing changes.
  LockFrom(6);
  slot(4).Unlock(TurretState::Temporary);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::UnlockTurret, true));
  EXPECT_EQ(slot(4).m_State, TurretState::Forever);
  // No slot is locked or Temporary any more, so this message has nothing to change.
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::UnlockTurret, true));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slot(i).m_State, TurretState::Forever) << i;
  EXPECT_TRUE(CastleViewMgr::Instance().HasUnlockFullTurret());
}

TEST_F(TurretTest, ALockAskedForWhileFiringWaitsForTheTurretToGo) {
  Boot(0);
  LoadMap(Row(1));
  ClearChain();
  Balls(baskets()[0]->ColorType, 4);
  TurretCacheView& s = Land(0);
  // The slot is occupied, so the request is only noted as WaitLock and the lock sign stays hidden.
  // Destory, called directly instead of waiting for the last shot, turns it into a real lock.
  s.Unlock(TurretState::Lock);
  EXPECT_EQ(s.m_State, TurretState::WaitLock);
  EXPECT_FALSE(s.lockUI->gameObject()->activeSelf());
  s.Destory();
  EXPECT_EQ(s.m_State, TurretState::Lock);
  EXPECT_TRUE(s.lockUI->gameObject()->activeSelf());
}

TEST_F(TurretTest, TheLockSignAsksForTheRewardsWindow) {
  Boot(0);
  LockFrom(1);
  // -1 is no park index, so a hook that was not called cannot pass for one that was.
  int asked = -1;
  TurretCacheView::LockSignHook = [&](int parkIndex) { asked = parkIndex; };
  Tap(slot(3).Trans->position() + dg::Vector3{0, 0.9f, 0});
  EXPECT_EQ(asked, 3);
}

TEST_F(TurretTest, ReliveSpendsTheHeldBulletsKeepsTheFlyingBasketAndOpensASlot) {
  Boot(0);
  LoadMap(Row(3));
  ClearChain();
  // Leaves slot 5 as the one locked slot, which is the slot the revive must open.
  LockFrom(5);
  const ColorType c0 = baskets()[0]->ColorType;
  const ColorType c1 = baskets()[1]->ColorType;
  Balls(c0, 6);
  Balls(c1, 6);
  TurretCacheView& a = Land(0, true);
  TurretCacheView& b = Land(1, true);
  a.AnimEvent(0);
  a.AnimEvent(1);  // a holds 3
  // Gives the bullet already fired time to land, so that its hit is counted in aliveBefore and not
  // among the balls the revive destroys.
  StepSeconds(1);
  const int aliveBefore = chain().aliveCount();
  TapBasket(baskets()[2]);  // still in flight at the revive
  TurretCacheView* flying = baskets()[2]->targetCache;
  ASSERT_NE(flying, nullptr);
  const auto held = row().GetCurProductTypeList();
  ASSERT_EQ(held.size(), 3u);
  // The counts per occupied slot: a has 4 - 1 = 3 left, b has its full 4, and the basket still in
  // flight counts as 0 because its turret does not stand yet.
  EXPECT_EQ(held[0].first, 3);
  EXPECT_EQ(held[1].first, 4);
  EXPECT_EQ(held[2].first, 0);
  Send::SendMsg(SendType::Relive);
  // 3 + 4 held bullets are spent on balls of their colours.
  EXPECT_EQ(chain().aliveCount(), aliveBefore - 7);
  EXPECT_EQ(a.BasketView, nullptr);
  EXPECT_EQ(b.BasketView, nullptr);
  EXPECT_EQ(flying->BasketView, baskets()[2]);
  EXPECT_EQ(slot(5).m_State, TurretState::Forever);
  EXPECT_FALSE(LevelMgr::IsOver);
  ASSERT_TRUE(StepUntil([&] { return flying->m_State == TurretState::Alert; }, 3));
  // The flying basket kept its slot through the revive and lands with all 4 bullets.
  EXPECT_EQ(flying->RemBulletCount, 4);
}

// While a turret stands, its slot and its model park hold the same car, and a park holds no
// car that no slot fires.
::testing::AssertionResult SlotsAndParksPaired(TurretCacheProxy& row) {
  for (size_t i = 0; i < row.cacheList.size(); ++i) {
    const TurretCacheView& c = *row.cacheList[i];
    const Varnel::BusInfo* car = c.BasketView ? c.BasketView->basketInfo : nullptr;
    // The model takes a full car out of its park at the last shot, while the view keeps the basket
    // until the next event 0. In between, the slot has to compare as empty.
    if (car && car->State != Varnel::BusState::InPark) car = nullptr;  // out of seats
    const Varnel::BusInfo* parked = c.turretInfo ? c.turretInfo->CarInfo : nullptr;
    if (car != parked)
      return ::testing::AssertionFailure() << "slot " << i << " fires " << car << ", its park holds " << parked;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(TurretTest, ABasketTappedBeforeASpentTurretGoesKeepsItsSlotAndParkPaired) {
  Boot(0);
  LoadMap(Row(3));
  ClearChain();
  Balls(baskets()[0]->ColorType, 4);
  TurretCacheView& first = Land(0, true);
  for (int shot = 0; shot < 4; ++shot) {
    first.AnimEvent(0);
    first.AnimEvent(1);
  }
  // The model freed the park at the last shot; the turret stands until its next event 0.
  EXPECT_EQ(first.turretInfo->CarInfo, nullptr);
  ASSERT_EQ(first.BasketView, baskets()[0]);
  // Tapped while the spent turret still stands: park 0 is free in the model, but slot 0 is taken
  // on screen. The basket must get the same number on both sides, so it goes to 1.
  TapBasket(baskets()[1]);
  EXPECT_EQ(baskets()[1]->targetCache, &slot(1));
  EXPECT_TRUE(SlotsAndParksPaired(row()));
  first.AnimEvent(0);
  EXPECT_EQ(first.BasketView, nullptr);
  EXPECT_TRUE(SlotsAndParksPaired(row()));
  StepSeconds(0.6f);  // the removal played out
  TapBasket(baskets()[2]);
  // Slot 0 can be used again once the removal is over, and its park is chosen with it.
  EXPECT_EQ(baskets()[2]->targetCache, &slot(0));
  EXPECT_TRUE(SlotsAndParksPaired(row()));
}

TEST_F(TurretTest, AShotAtABallThatLostItsBodyFillsNoSeat) {
  Boot(0);
  LoadMap(Row(1));
  ClearChain();
  // One ball is taken away below, which leaves exactly one for each of the 4 bullets.
  Balls(baskets()[0]->ColorType, 5);
  TurretCacheView& s = Land(0, true);
  const Varnel::BusInfo& car = *s.BasketView->basketInfo;
  s.AnimEvent(0);
  ZumaBallView* aimed = s.targetZumaView.Get();
  ASSERT_NE(aimed, nullptr);
  // Taken out of play between aiming and firing.
  chain().RemoveLooseBall(aimed);
  // The target is gone, so no bullet flies, and neither the turret's count nor the car's seats may
  // change. If just one of them did, the park would be freed too early or too late.
  s.AnimEvent(1);
  EXPECT_TRUE(s.inFlyBulletProxy.empty());
  EXPECT_EQ(s.RemBulletCount, 4);
  EXPECT_EQ(car.EmptySeatAmount, 4);
  // Every bullet that flies fills one seat; the last frees the park.
  for (int shot = 1; shot <= 4; ++shot) {
    s.AnimEvent(0);
    s.AnimEvent(1);
    EXPECT_EQ(car.EmptySeatAmount, s.RemBulletCount) << "shot " << shot;
  }
  EXPECT_EQ(car.State, Varnel::BusState::None);
  EXPECT_EQ(s.turretInfo->CarInfo, nullptr);
}

}  // namespace

// The controller's rules on a real road: shoot-area tracking, turret targets with and without
// AtkRange, forced destruction, Sort, Repel, prop balls, win, defeat and revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "dragon/AreaTriggerProxy.h"
#include "dragon/ChainTest.h"
#include "dragon/PathProxy.h"
#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "framework/state/DragonHold.h"
#include "levelmodel/LevelMgr.h"
#include "progression/data/RefLevelMap.h"

namespace {

using dgtest::ChainTest;

class ControllerTest : public ChainTest {
 protected:
  // These flags are static and outlive a test. Clearing them in the destructor also covers tests
  // that an ASSERT ends early; a flag left set would change targets or the end of the level in the
  // next test.
  ~ControllerTest() override {
    LevelMgr::InUseAtkRangeProp = false;
    LevelMgr::InUseEliminateProp = false;
    LevelMgr::IsOver = false;
  }
  // Destroys every unreserved ball the chains hold, as a player with endless turrets would.
  int HitAll() {
    int n = 0;
    // Asks for each of the colours 0 to 7 until there is no unreserved ball of it. A ball is
    // reserved before it is hit, as a turret does it, so the next query does not return it again
    // and the loop moves on.
    for (int c = 0; c < 8; ++c)
      while (ZumaBallView* b = ctrl->GetAllCanShootZumaBall(static_cast<ColorType>(c))) {
        b->SetTurret();
        b->Hit();
        ++n;
      }
    return n;
  }
  // Counts the active balls of dragon 0 by colour. A colour without balls has no entry, but
  // reading it with [] gives 0, which the callers use.
  std::map<ColorType, int> ColorsOnShow() {
    std::map<ColorType, int> m;
    for (auto* b : dragon().inUseZumaBalls)
      if (b->IsActive()) ++m[b->colorType];
    return m;
  }
};

TEST_F(ControllerTest, BallsEnterTheShootAreaAndLeaveItWhenPushedBack) {
  Build();
  ASSERT_TRUE(StepUntil([&] { return ctrl->inShootAreaBallList.size() >= 3; }, 30));
  // A ball counts while its collider touches the area (as of the last trigger pass).
  auto* area = ctrl->shootAreaProxy()->GetComponent<dg::BoxCollider>();
  // A ball's collider can touch the area while its centre is still outside, so the limit lies 0.6
  // beyond the far edge.
  const float farEdge = area->center().z + area->size().z / 2 + 0.6f;
  for (auto* b : ctrl->inShootAreaBallList) EXPECT_LE(b->BallTR()->position().z, farEdge);
  // In order of entry: the ball nearest the head came first.
  EXPECT_EQ(ctrl->inShootAreaBallList.front(), dragon().inUseZumaBalls.front())
      << ctrl->inShootAreaBallList.front()->curDis << " vs " << dragon().inUseZumaBalls.front()->curDis;
  // Starts the push back towards the portal. The two extra frames after it let a trigger pass see
  // the balls at their new places; the list is only brought up to date by such a pass.
  dragon().ResetBody(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !dragon().IsResetting(); }, 2.1f));
  Step(2);
  for (auto* b : ctrl->inShootAreaBallList)
    ADD_FAILURE() << "still in the area at z " << b->BallTR()->position().z << ", distance " << b->curDis;
}

TEST_F(ControllerTest, TargetsComeFromTheShootAreaUnlessAtkRangeRuns) {
  // The chain just built: only hidden balls at the portal end, nothing in reach.
  Build();
  // The colour is taken from a ball that is on the chain, so the empty answer below comes from
  // reach and not from a missing colour.
  ZumaBallView* last = dragon().inUseZumaBalls.back();
  const ColorType c = last->colorType;
  EXPECT_EQ(ctrl->GetInShootAreaZumaBall(c), nullptr);
  LevelMgr::InUseAtkRangeProp = true;
  ZumaBallView* any = ctrl->GetInShootAreaZumaBall(c);
  ASSERT_NE(any, nullptr);
  EXPECT_EQ(any->colorType, c);
  // A reserved ball must not be offered twice. Clearing IsBulletTarget afterwards makes it an
  // ordinary ball again for the rest of the test.
  any->SetTurret();
  EXPECT_NE(ctrl->GetInShootAreaZumaBall(c), any);
  any->ballInfo->IsBulletTarget = false;
  LevelMgr::InUseAtkRangeProp = false;
  ASSERT_TRUE(StepUntil([&] { return !ctrl->inShootAreaBallList.empty(); }, 30));
  ZumaBallView* inArea = ctrl->inShootAreaBallList.front();
  EXPECT_EQ(ctrl->GetInShootAreaZumaBall(inArea->colorType), inArea);
  // While the dragon is held there are no targets, even for a ball that was one a moment ago.
  DragonHold::Hold("PauseWindow");
  EXPECT_EQ(ctrl->GetInShootAreaZumaBall(inArea->colorType), nullptr);
  DragonHold::Release("PauseWindow");
}

TEST_F(ControllerTest, ForcedDestructionSettlesTheRestWithClearColor) {
  Build();
  // A second of play brings balls into view, since those still hidden do not count in
  // ColorsOnShow.
  Step(60);
  const ColorType c = dragon().inUseZumaBalls.front()->colorType;
  const int onChain = ColorsOnShow()[c];
  const int count = LevelMgr::Instance().CurProductCount;
  // Asks for three more than are on show. With 5 visible, 8 are asked for: 5 leave the chain, the
  // other 3 are settled in the model, and the product count drops by all 8.
  ctrl->DestoryBody(onChain + 3, c);
  EXPECT_EQ(ColorsOnShow()[c], 0);
  EXPECT_EQ(LevelMgr::Instance().CurProductCount, count - onChain - 3);
}

TEST_F(ControllerTest, SortShufflesForNineTenthsOfASecondWithoutTargets) {
  Build();
  // Balls must be in reach beforehand, or the missing targets below would prove nothing about the
  // shuffle.
  ASSERT_TRUE(StepUntil([&] { return ctrl->inShootAreaBallList.size() >= 2; }, 30));
  const auto before = ColorsOnShow();
  const float head = dragon().HeadDistance();
  // The model is reordered first and the view follows: the shuffle ends with each ball showing the
  // colour the model now gives its passenger, which the last loop checks.
  LevelMgr::Instance().DragonReorder();
  ctrl->UseSortProp();
  EXPECT_TRUE(dragon().InSort);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(ctrl->GetInShootAreaZumaBall(static_cast<ColorType>(c)), nullptr);
  EXPECT_EQ(ColorsOnShow(), before);
  // A ball hit during the shuffle stays in the chain until the end.
  ZumaBallView* hit = dragon().inUseZumaBalls[1];
  hit->SetTurret();
  hit->Hit();
  EXPECT_EQ(dragon().waitRemoveList.size(), 1u);
  // 0.9 s is 54 frames at 60 per second: after 53 the shuffle still runs, and after 55 it is over.
  // The head stands still all the while.
  Step(53);
  EXPECT_TRUE(ctrl->InSort);
  EXPECT_FLOAT_EQ(dragon().HeadDistance(), head);
  Step(2);
  EXPECT_FALSE(ctrl->InSort);
  EXPECT_FALSE(dragon().InSort);
  EXPECT_TRUE(dragon().waitRemoveList.empty());
  EXPECT_EQ(std::find(dragon().inUseZumaBalls.begin(), dragon().inUseZumaBalls.end(), hit),
            dragon().inUseZumaBalls.end());
  for (auto* b : dragon().inUseZumaBalls) {
    // Hidden balls are left out. The colours belong to two different enums, so they are compared
    // as numbers.
    if (b->IsActive()) {
      EXPECT_EQ(static_cast<int>(b->colorType), static_cast<int>(b->ballInfo->Color));
    }
  }
}

TEST_F(ControllerTest, TheHundredthBallCarriesAProp) {
  Build();
  auto& d = dragon();
  std::vector<std::unique_ptr<Varnel::PersonInfo>> people;
  // Starts the count afresh, because Build has already put balls on the chain.
  d.curPropIndex = 0;
  std::vector<PropType> props;
  for (int i = 0; i < 100; ++i) {
    // Each passenger has its own allocation, so the pointers handed to the chain stay good while
    // the vector grows.
    people.push_back(std::make_unique<Varnel::PersonInfo>());
    d.SetBodyAndColor(people.back().get());
    props.push_back(d.inUseZumaBalls.back()->propType);
  }
  EXPECT_EQ(std::count(props.begin(), props.end(), PropType::None), 99);
  EXPECT_NE(props.back(), PropType::None);
  // The ball with the prop sets the counter back to 0, and the offset found afterwards must lie
  // between 60 and 99, both included.
  EXPECT_EQ(d.curPropIndex, 0);
  EXPECT_GE(d.propOffset, 60);
  EXPECT_LE(d.propOffset, 99);
  // Empties the chain while the passengers above still exist; they are destroyed when the test
  // body ends.
  d.Recycle();
}

TEST_F(ControllerTest, RepelBallPushesTheChainBackAndOtherPropsOfferThemselves) {
  Build();
  auto& d = dragon();
  std::vector<PropType> offers;
  ZumaBallCtrl::PropOfferHook = [&](PropType p) { offers.push_back(p); };
  // Distances fall from the path's end towards the princess. The head has to be 3 units past the
  // portal, so that being pushed back is a real movement.
  ASSERT_TRUE(StepUntil([&] { return d.inUseZumaBalls.size() > 4 && d.HeadDistance() < d.protalDis - 3; }, 30));
  d.inUseZumaBalls[1]->propType = PropType::Sort;
  d.inUseZumaBalls[1]->SetTurret();
  d.inUseZumaBalls[1]->Hit();
  EXPECT_EQ(offers, std::vector<PropType>{PropType::Sort});
  // The ball hit above has left the list, so index 1 now names the ball that was behind it.
  ZumaBallView* repel = d.inUseZumaBalls[1];
  repel->propType = PropType::Repel;
  repel->SetTurret();
  repel->Hit();
  EXPECT_TRUE(d.IsResetting());
  ASSERT_TRUE(StepUntil([&] { return !d.IsResetting(); }, 2.1f));
  // The head is back at the end of the path, give or take one spacing of 0.8 and a tolerance of
  // 0.05.
  EXPECT_GE(d.HeadDistance(), d.pathSpline->totalLength - 0.8f - 0.05f);
  // With isInit false the chain counts as entering again, which is why it then moves faster than
  // it crawls.
  EXPECT_FALSE(d.isInit);
  // It comes back at approach speed.
  Step(2);
  EXPECT_GT(d.currentSpeed, 5.0f);
  // Repel acted at once and was not offered, so the Sort offer is still the only one.
  EXPECT_EQ(offers.size(), 1u);
}

TEST_F(ControllerTest, ClearingEveryBallSavesThePrincess) {
  Build();
  // Makes every ball a target wherever it is, so the chain can be cleared as fast as the model
  // feeds it.
  LevelMgr::InUseAtkRangeProp = true;
  ASSERT_TRUE(StepUntil(
      [&] {
        HitAll();
        return LevelMgr::IsOver;
      },
      600));
  EXPECT_TRUE(dragon().IsOver);
  EXPECT_EQ(ctrl->successCount, 1);
  EXPECT_EQ(LevelMgr::Instance().CurProductCount, 0);
  EXPECT_TRUE(hime().IsIconShown(2));
  // The level is over at once, but the receiver hears of it about 2 s later: nothing after 119
  // frames, one win after 121.
  Step(119);
  EXPECT_TRUE(overs.empty());
  Step(2);
  EXPECT_EQ(overs, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains("Level over: won"));
}

TEST_F(ControllerTest, AnUnopposedDragonCatchesThePrincessAfterHerLastRun) {
  Build();
  auto& d = dragon();
  const float firstStop = hime().curDis;
  int runs = 0;
  bool wasMoving = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Counts the starts of her runs and not the frames she spends running, by looking for the
        // change from standing to moving.
        if (hime().IsMoving() && !wasMoving) ++runs;
        wasMoving = hime().IsMoving();
        return LevelMgr::IsOver;
      },
      200));
  EXPECT_EQ(runs, 2);
  // She flees towards smaller distances, so a lower value means further along the road.
  EXPECT_LT(hime().curDis, firstStop);
  EXPECT_FALSE(hime().canMove);
  EXPECT_GE(hime().curDis, d.HeadDistance() - ZumaBallCtrl::stopDis);
  EXPECT_TRUE(hime().IsIconShown(1));
  Step(121);
  EXPECT_EQ(overs, std::vector<bool>{false});
}

TEST_F(ControllerTest, PrincessRunsAtTwiceHerSpeed) {
  Build();
  const float from = hime().curDis;
  hime().MoveToNextStop();
  const float to = hime().nextStopDis;
  // The way to the next stop at 2 units per second. For a way of 6 that is 3 s or 180 frames, and
  // she is looked at after 178 and 182, which allows two frames of rounding either way.
  const float seconds = (from - to) / 2.0f;
  Step(static_cast<int>(seconds * 60) - 2);
  EXPECT_TRUE(hime().IsMoving());
  Step(4);
  EXPECT_FALSE(hime().IsMoving());
  EXPECT_FLOAT_EQ(hime().curDis, to);
  EXPECT_TRUE(hime().canMove);
}

TEST_F(ControllerTest, PrincessIconsArePictogramsAboveHerHeadAndTheQuestionMarkShowsWhileSheRuns) {
  Build();
  dg::Transform* emoji = hime().transform()->Find("emoji");
  dg::Transform* head = hime().transform()->Find("rotate/princess/head");
  ASSERT_TRUE(emoji && head);
  const char* sprites[] = {"emote_heart", "emote_worry", "emote_star", "emote_question"};
  ASSERT_EQ(emoji->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* sprite = emoji->GetChild(i)->gameObject()->GetComponent<dg::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite) << i;
    EXPECT_EQ(sprite->sprite->name, sprites[i]);
    // Its lower edge clears the top of her head, so it never hides her face.
    const float lower = emoji->GetChild(i)->position().y - sprite->size.y / 2;
    EXPECT_GT(lower, head->position().y + head->lossyScale().y / 2) << i;
  }
  hime().MoveToNextStop();
  Step();
  EXPECT_TRUE(hime().IsIconShown(HimeProxy::kRunIcon));
  EXPECT_FALSE(hime().IsIconShown(HimeProxy::kIdleIcon));
  ASSERT_TRUE(StepUntil([&] { return !hime().IsMoving(); }, 30));
  EXPECT_FALSE(hime().IsIconShown(HimeProxy::kRunIcon));
}

TEST_F(ControllerTest, ThresholdsAtThePrincess) {
  Build();
  // A distance where head - 2.5 is exact in single precision.
  const float p = 10.0f;
  hime().curDis = p;
  // The limit is inclusive: with her at 10, a head at 12.5 still passes and one at 12.51 does not.
  EXPECT_TRUE(ctrl->CanMove(p + 2.5f));
  EXPECT_FALSE(ctrl->CanMove(p + 2.51f));
  hime().canMove = true;
  // With the head 7 units away she sets off, and canMove drops as the sign of it.
  ctrl->CheckHimeMove(p + 7.0f);
  EXPECT_FALSE(hime().canMove);
  // The defeat check is skipped while the Eliminate prop is aimed.
  LevelMgr::InUseEliminateProp = true;
  EXPECT_FALSE(ctrl->CheckGameState(p + 2.5f));
  LevelMgr::InUseEliminateProp = false;
  // Defeat comes at the same 2.5 units, limit included. The check answers true once, on the call
  // that ends the level; the last call below gets false because IsOver is already set.
  EXPECT_FALSE(ctrl->CheckGameState(p + 2.51f));
  EXPECT_TRUE(ctrl->CheckGameState(p + 2.5f));
  EXPECT_TRUE(LevelMgr::IsOver);
  EXPECT_FALSE(ctrl->CheckGameState(p + 2.5f));
}

TEST_F(ControllerTest, BiteIsIgnoredInTheFirstTwoSecondsOfAtkRange) {
  Build();
  auto& d = dragon();
  // Puts her right at the head, so that distance cannot be what holds the bite back.
  hime().curDis = d.HeadDistance();
  LevelMgr::InUseAtkRangeProp = true;
  LevelMgr::Instance().atkRangeTime = 1.9f;
  // Event 0 is the bite. At 1.9 s it is ignored, at 2.1 s it ends the level, and event 1 in
  // between does nothing although the two seconds are over.
  d.AnimEvent(0);
  EXPECT_FALSE(LevelMgr::IsOver);
  LevelMgr::Instance().atkRangeTime = 2.1f;
  d.AnimEvent(1);
  EXPECT_FALSE(LevelMgr::IsOver);
  d.AnimEvent(0);
  EXPECT_TRUE(LevelMgr::IsOver);
  EXPECT_TRUE(d.headAnim()->animator()->GetBool("Idle"));
}

TEST_F(ControllerTest, ReviveRebuildsTheChainFromThePortal) {
  Build();
  ASSERT_TRUE(StepUntil([&] { return LevelMgr::IsOver; }, 200));
  const float caught = hime().curDis;
  // The order of a revive: IsOver is cleared, the old balls are given back, and then the model
  // revives. The active list must stay empty until the rebuild ends.
  LevelMgr::IsOver = false;
  ctrl->RecycleBody();
  LevelMgr::Instance().Revive();
  EXPECT_TRUE(ctrl->activeZumaBalls.empty());
  // The rebuild takes about 2 s: it still runs after 118 frames and must end within the next 0.1
  // s.
  Step(118);
  EXPECT_TRUE(dragon().IsResetting());
  ASSERT_TRUE(StepUntil([&] { return !dragon().IsResetting(); }, 0.1f));
  auto& d = dragon();
  ASSERT_FALSE(d.inUseZumaBalls.empty());
  EXPECT_FALSE(ctrl->activeZumaBalls.empty());
  EXPECT_GE(d.HeadDistance(), d.pathSpline->totalLength - 0.01f);
  // She stays where she was caught; the chain is what goes back.
  EXPECT_FLOAT_EQ(hime().curDis, caught);
  EXPECT_EQ(hime().anim()->GetInteger("State"), 0);
  // It comes back and plays on.
  Step(120);
  EXPECT_LT(d.HeadDistance(), d.pathSpline->totalLength);
  EXPECT_FALSE(LevelMgr::IsOver);
}

TEST_F(ControllerTest, CheckBodyEndsOnADragonThatCanGetNoBall) {
  Build();
  auto& d = dragon();
  // The model has released everything it has: the dragon finishes instead of asking forever.
  LevelMgr::InUseAtkRangeProp = true;
  // Hits whatever has appeared and steps so that more can come, until the last passenger of list 0
  // has ended. The break covers a level that is won on the way.
  while (LevelMgr::Instance().levelInfoSR->personInfoList[0].back()->IsEnd == false) {
    HitAll();
    Step();
    if (LevelMgr::IsOver) break;
  }
  // Sets the dragon up anew with a model that has no passenger left to give: head and tail can be
  // made, but no ball. CheckBody has to return and mark the dragon as over.
  d.Recycle();
  d.RefreshZumaDragonHeadAndTail();
  d.RefreshZumaDragonBody();
  d.CheckBody();
  EXPECT_TRUE(d.inUseZumaBalls.empty());
  EXPECT_TRUE(d.IsOver);
}

}  // namespace

namespace {

using dgtest::ChainTest;

// A double-dragon level: the model spreads each group over both dragons; once dragon 1 has
// finished, every later passenger goes to dragon 0.
TEST_F(ChainTest, PassengersOfAFinishedDragonGoToTheOther) {
  auto& lm = LevelMgr::Instance();
  auto map = RefLevelMap::Instance().LoaderLevel(5);
  ASSERT_TRUE(map);
  // The two-dragon level has to be in place before Build, whose SetData sets up the chains.
  lm.levelInfoSR = Varnel::LevelMgr::Instance()->LoadLevel(*map, 5, true);
  Build("Normal_2");
  ASSERT_EQ(ctrl->dragonViews.size(), 2u);
  ASSERT_TRUE(StepUntil([&] { return !dragon(0).inUseZumaBalls.empty() && !dragon(1).inUseZumaBalls.empty(); }, 5));
  // Dragon 1 runs out.
  LevelMgr::InUseAtkRangeProp = true;
  while (!dragon(1).inUseZumaBalls.empty()) {
    ZumaBallView* b = dragon(1).inUseZumaBalls.front();
    b->SetTurret();
    b->Hit();
  }
  LevelMgr::InUseAtkRangeProp = false;
  EXPECT_TRUE(dragon(1).IsOver);
  // One finished dragon raises successCount to 1, but the level goes on while the other still has
  // balls.
  EXPECT_FALSE(LevelMgr::IsOver);
  EXPECT_EQ(ctrl->successCount, 1);
  const size_t before = dragon(0).inUseZumaBalls.size();
  // Outlives the chain, which only forgets it at tear-down.
  static Varnel::PersonInfo extra;
  ctrl->SetBodyAndColor(extra, false);
  EXPECT_EQ(dragon(0).inUseZumaBalls.size(), before + 1);
  EXPECT_TRUE(dragon(1).inUseZumaBalls.empty());
}

// The model's lists keep the passengers destroyed before a revive, and each new passenger goes
// to the shorter list: a dragon that lost many more balls than the other waits until the other
// has taken the difference, and is not finished while the model can still reach it.
TEST_F(ChainTest, AReviveFeedsADragonThatLostMoreBallsWhileTheModelCanReachIt) {
  auto& lm = LevelMgr::Instance();
  auto map = RefLevelMap::Instance().LoaderLevel(5);
  ASSERT_TRUE(map);
  lm.levelInfoSR = Varnel::LevelMgr::Instance()->LoadLevel(*map, 5, true);
  Build("Normal_2");
  ASSERT_EQ(ctrl->dragonViews.size(), 2u);
  // Dragon 0 loses every ball but one as they come; dragon 1 keeps its own.
  int destroyed = 0;
  StepUntil(
      [&] {
        for (ZumaBallView* b : dragon(0).inUseZumaBalls) {
          // Keeps one ball back, since a dragon without balls would count as finished and spoil
          // the case.
          if (dragon(0).inUseZumaBalls.size() < 2) break;
          if (!b->IsActive() || b->IsReserved()) continue;
          b->SetTurret();
          b->Hit();
          ++destroyed;
          // One ball per frame at most. Hit takes the ball out of the list this loop walks
          // through, so the loop must not go on after it.
          break;
        }
        return destroyed >= 40 || LevelMgr::IsOver;
      },
      60);
  ASSERT_FALSE(dragon(0).IsOver);
  // The loop may stop at 40 hits with the level still running. Moving the princess to the head
  // then forces the defeat that a revive needs.
  if (!LevelMgr::IsOver) {
    hime().curDis = dragon(0).HeadDistance();
    ASSERT_TRUE(ctrl->CheckGameState(dragon(0).HeadDistance()));
  }
  LevelMgr::IsOver = false;
  ctrl->RecycleBody();
  lm.Revive();
  const auto& model = *lm.levelInfoSR;
  // The case at hand: more requests than one per group before dragon 0's turn.
  ASSERT_GT(model.PassengersBeforeList(0), 20) << destroyed << " destroyed";
  // More passengers are left than come before dragon 0's turn, so the model can still reach it and
  // it must not be declared finished.
  ASSERT_GT(model.PassengersLeft(), model.PassengersBeforeList(0));
  ASSERT_TRUE(StepUntil([&] { return !dragon(0).IsResetting() && !dragon(1).IsResetting(); }, 2.1f));
  EXPECT_FALSE(dragon(0).IsOver);
  EXPECT_FALSE(dragon(0).inUseZumaBalls.empty());
  EXPECT_FALSE(dragon(1).inUseZumaBalls.empty());
  EXPECT_EQ(ctrl->successCount, 0);
  EXPECT_FALSE(LevelMgr::IsOver);
}

}  // namespace

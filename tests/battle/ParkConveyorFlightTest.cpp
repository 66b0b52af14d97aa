// Parks releasing their baskets in order, the conveyor's timing and laps, and the flight of a
// leaving basket by the wall its forward ray meets.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BasketParkView.h"
#include "battle/BasketTransportView.h"
#include "battle/BattleTest.h"
#include "engine/graphics/TextMesh.h"
#include "support/VectorAsserts.h"

namespace {

using dgtest::BattleTest;

// The first level index that plays map `mapId`.
int LevelOfMap(int mapId) {
  // Takes the lowest index whose level, after ChangeLevel, plays the map; -1 means that none below
  // 200 does. It asks the running LevelMgr, so the tests boot level 0 before calling it.
  for (int lv = 0; lv < 200; ++lv)
    if (LevelMgr::Instance().GetLevel(LevelMgr::ChangeLevel(lv)) == mapId) return lv;
  return -1;
}

TEST_F(BattleTest, AParkPutsItsBasketsOutOneAtATimeAsItsExitEmpties) {
  Boot(0);
  const int level = LevelOfMap(3);
  ASSERT_GE(level, 0);
  // The first boot served only the lookup; the world is thrown away so that the game can start
  // again at the level found.
  dgtest::ResetWorld();
  Boot(level);
  auto& parks = view().BasketPile->basketLayer->basketParkList;
  ASSERT_FALSE(parks.empty());
  BasketParkView* park = parks[0];
  const int count = park->basketCount;
  ASSERT_GE(count, 2);
  EXPECT_EQ(park->txtBasketCount->text(), std::to_string(count));
  // Arms the eliminate prop, taps the basket and waits until the dragon may move again, so that
  // one removal is over before the next begins. A failed ASSERT in here leaves only the lambda,
  // not the test.
  auto eliminate = [&](BasketView* b) {
    Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, true));
    Step();
    TapBasket(b);
    EXPECT_TRUE(b->HasUse());
    ASSERT_TRUE(StepUntil([] { return LevelMgr::DragonCanMove; }, 5));
  };
  // The pile baskets in its exit area keep it closed; it opens when the last has gone.
  ASSERT_FALSE(park->forwardBasketList.empty());
  ClearChain();
  // The second condition is needed because a released basket stands in the exit area and joins
  // forwardBasketList itself; without it the loop would go on to eliminate the park's own baskets.
  while (!park->forwardBasketList.empty() && park->outBasketList.empty()) {
    eliminate(park->forwardBasketList.back());
  }
  for (int k = 0; k < count; ++k) {
    // outBasketList keeps the baskets that have already gone, so it grows by one each round and
    // index k is the newest. With three baskets the label reads 2, 1, 0.
    ASSERT_EQ(static_cast<int>(park->outBasketList.size()), k + 1);
    BasketView* out = park->outBasketList[static_cast<size_t>(k)];
    EXPECT_EQ(out->basketInfo, LevelMgr::Instance().GetCarParkInfo(0)->GetCarInfo(k));
    EXPECT_EQ(park->txtBasketCount->text(), std::to_string(count - k - 1));
    StepSeconds(0.4f);
    dgtest::ExpectNear(out->transform()->position(), park->basketEnd->position(), 1e-3f);
    EXPECT_EQ(park->forwardBasketList, std::vector<BasketView*>{out});
    // Nothing more while it stands there.
    StepSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(park->outBasketList.size()), k + 1);
    eliminate(out);
  }
  // The exit is empty once more, but the park has run out: a further second must bring no extra
  // basket.
  StepSeconds(1);
  EXPECT_EQ(static_cast<int>(park->outBasketList.size()), count);
  EXPECT_EQ(park->txtBasketCount->text(), "0");
}

TEST_F(BattleTest, TheConveyorStartsABasketEveryIntervalAndReusesThemLapAfterLap) {
  Boot(0);
  const int level = LevelOfMap(42);
  ASSERT_GE(level, 0);
  dgtest::ResetWorld();
  Boot(level);
  // Boot stepped a little already; start from a fresh build.
  Send::SendMsg(SendType::RefreshLevel);
  BasketTransportView* belt = view().BasketPile->basketLayer->transportView;
  ASSERT_NE(belt, nullptr);
  const int count = belt->basketCount;
  ASSERT_GE(count, 3);
  const float run = belt->moveTime;
  // The run takes 1.55 s for each unit of belt, so ten units would take 15.5 s.
  EXPECT_NEAR(run, 1.55f * dg::Vector3::Distance(belt->basketStart->position(), belt->basketEnd->position()), 1e-4f);
  // The checks at 1.4 s and 1.6 s enclose the first start, due at 1.5 s.
  StepSeconds(1.4f);
  EXPECT_TRUE(belt->basketList.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(belt->basketList.size(), 1u);
  // One more every 1.5 s (the timer drops the part of a frame past each interval).
  StepSeconds(1.5f * static_cast<float>(count - 1) + 0.2f);
  EXPECT_EQ(static_cast<int>(belt->basketList.size()), count);
  EXPECT_EQ(belt->outCount, count);
  for (BasketView* b : belt->basketList) EXPECT_TRUE(b->gameObject()->activeSelf());
  // The first one reaches the exit after one run, is hidden and put at the front to go again.
  BasketView* first = belt->basketList[0];
  // The first basket has been under way since the early starts, so one full run is long enough to
  // wait for its exit.
  ASSERT_TRUE(StepUntil([&] { return !first->gameObject()->activeSelf(); }, run));
  EXPECT_EQ(belt->basketList.front(), first);
  // The next start is at most one 1.5 s interval away, and the rest of the 1.6 s allows for frame
  // rounding. The basket may already have moved a little when seen, hence the loose 0.2 below.
  ASSERT_TRUE(StepUntil([&] { return first->gameObject()->activeSelf(); }, 1.6f));
  dgtest::ExpectNear(first->transform()->position(), belt->basketStart->position(), 0.2f);
  // Unlike a park's label, this one does not count down as baskets go out.
  EXPECT_EQ(belt->txtBasketCount->text(), std::to_string(count));
}

TEST_F(BattleTest, AFullBeltSkipsAStartAndABumpPausesIt) {
  Boot(0);
  const int level = LevelOfMap(42);
  dgtest::ResetWorld();
  Boot(level);
  BasketTransportView* belt = view().BasketPile->basketLayer->transportView;
  ASSERT_NE(belt, nullptr);
  // This covers one start for each basket and one interval more. With five baskets that is 9.1 s:
  // the fifth start is due at 7.5 s, and the one due at 9 s finds no basket to send.
  StepSeconds(1.5f * static_cast<float>(belt->basketCount) + 1.6f);
  EXPECT_EQ(static_cast<int>(belt->basketList.size()), belt->basketCount);
  EXPECT_EQ(belt->GetNextBasket(), nullptr);  // every basket is on the belt
  belt->PauseMove();
  EXPECT_EQ(belt->beltSpeed(), 0);
  const dg::Vector3 at = belt->basketList[0]->transform()->position();
  StepSeconds(1);
  dgtest::ExpectNear(belt->basketList[0]->transform()->position(), at, 1e-5f);
  belt->StartMove();
  StepSeconds(0.5f);
  // At 1.55 s a unit, half a second covers about 0.32 units on average, well above the limit.
  EXPECT_GT(dg::Vector3::Distance(belt->basketList[0]->transform()->position(), at), 0.1f);
}

struct FlightCase {
  float x, z, rotY;
  const char* wall;
  float laneX;  // the side lane flown along, or 0 for none
};

TEST_F(BattleTest, ALeavingBasketFliesAlongTheLanesOfTheWallItsRayMeets) {
  // Angle 0 faces +z and 90 faces +x. The two baskets facing down start on either side of the
  // middle, and each must take the side lane nearer to it.
  const FlightCase cases[] = {{-1.0f, -7, 0, "Top", 0},
                              {2.0f, -7, 90, "Right", 0},
                              {-2.0f, -7, 270, "Left", 0},
                              {-1.0f, -7, 180, "Down", -5.2f},
                              {1.0f, -7, 180, "Down", 5.2f}};
  Boot(0);
  for (const FlightCase& c : cases) {
    LayerTypeData m;
    m.BasketTypeList.push_back(Basket(c.x, c.z, c.rotY));
    LoadMap(m);
    ClearChain();
    BasketView* b = baskets()[0];
    TapBasket(b);
    ASSERT_EQ(slot(0).BasketView, b) << c.wall;
    // These start far outside the board, so the first frame of the flight replaces them.
    float minX = 99, maxX = -99, maxY = -99;
    bool lane = false;
    while (b->moveTween.IsActive()) {
      Step();
      const dg::Vector3 p = b->BoxTr->position();
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
      // Notes whether the box was ever at the depth and height of the front lane, which every
      // flight but the one to the top wall has to pass.
      if (std::abs(p.z - BasketView::fowardZ) < 0.05f && std::abs(p.y - BasketView::bottomY) < 0.05f) lane = true;
    }
    // Near, not merely below: the box has to reach bottomY and never rise above it by more than
    // the tolerance.
    EXPECT_NEAR(maxY, BasketView::bottomY, 0.05f) << c.wall;
    if (c.laneX < 0) {
      EXPECT_NEAR(minX, c.laneX, 0.05f) << c.wall;
    }
    if (c.laneX > 0) {
      EXPECT_NEAR(maxX, c.laneX, 0.05f) << c.wall;
    }
    if (std::string(c.wall) == "Right") {
      EXPECT_NEAR(maxX, 5.0f, 0.15f);
    }
    if (std::string(c.wall) == "Left") {
      EXPECT_NEAR(minX, -5.0f, 0.15f);
    }
    EXPECT_EQ(lane, std::string(c.wall) != "Top") << c.wall;
    // The flight ends 0.1 above the slot, where the turret is ready and the basket's model is
    // hidden.
    dgtest::ExpectNear(b->BoxTr->position(), slot(0).Trans->position() + dg::Vector3{0, 0.1f, 0}, 1e-3f);
    EXPECT_EQ(slot(0).m_State, TurretState::Alert) << c.wall;
    EXPECT_FALSE(b->BoxModel->gameObject()->activeSelf());
  }
}

TEST_F(BattleTest, AConveyorBasketSentIntoTheChainStaysInSightToTheEndOfItsArc) {
  Boot(0);
  const int level = LevelOfMap(42);
  ASSERT_GE(level, 0);
  dgtest::ResetWorld();
  Boot(level);
  BasketTransportView* belt = view().BasketPile->basketLayer->transportView;
  ASSERT_NE(belt, nullptr);
  // One that has less of its lap left than the arc takes.
  BasketView* b = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Hidden baskets are left out because one that finished its lap may be waiting out of
        // sight. At 1.55 s a unit, 0.15 units leave roughly 0.23 s of the lap.
        for (BasketView* v : belt->basketList)
          if (v->gameObject()->activeSelf() &&
              dg::Vector3::Distance(v->transform()->position(), belt->basketEnd->position()) < 0.15f)
            b = v;
        return b != nullptr;
      },
      60));
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, true));
  // No step is taken between arming the prop and the tap, as each frame would use up some of the
  // short lap left.
  TapBasket(b);
  ASSERT_TRUE(b->HasUse());
  ASSERT_TRUE(b->moveTween.IsActive());
  int hiddenFrames = 0;
  while (b->moveTween.IsActive()) {
    // activeInHierarchy also catches the belt hiding the basket above the box, which the box's own
    // flag would not show.
    if (!b->BoxTr->gameObject()->activeInHierarchy()) ++hiddenFrames;
    Step();
  }
  EXPECT_EQ(hiddenFrames, 0);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
}

TEST_F(BattleTest, ABumpCutShortByTakeOffShakesNoBasketInFlight) {
  // The basket in front leaves before the bump strikes it; the bumping one leaves too, or stays.
  Boot(0);
  for (const bool backLeaves : {true, false}) {
    LayerTypeData m;
    // Both face +z, so the basket at -6 stands in the way of the one at -9. The first tap on the
    // back one therefore gives a bump, not a take-off.
    m.BasketTypeList = {Basket(0, -9), Basket(0, -6)};
    LoadMap(m);
    ClearChain();
    BasketView* back = baskets()[0];
    BasketView* front = baskets()[1];
    TapBasket(back);
    ASSERT_TRUE(back->impactTween.IsActive());
    TapBasket(front);
    ASSERT_TRUE(front->HasUse());
    if (backLeaves) {
      // The way is clear now that the front basket has left, so the same tap makes this one take
      // off with its bump barely begun.
      TapBasket(back);
      ASSERT_TRUE(back->HasUse());
    }
    // The bump would show in two ways: worst is the largest departure from scale 1, fastest the
    // largest distance covered in one frame divided by the frame time.
    float worst = 0, fastest = 0;
    dg::Vector3 was[2] = {back->BoxTr->position(), front->BoxTr->position()};
    while (back->moveTween.IsActive() || front->moveTween.IsActive()) {
      Step();
      for (int i = 0; i < 2; ++i) {
        BasketView* b = i == 0 ? back : front;
        // Only baskets in flight are measured; a back basket that stays may still be finishing its
        // bump.
        if (!b->moveTween.IsActive()) continue;
        worst = std::max(worst, dg::Vector3::Distance(b->BoxTr->localScale(), dg::Vector3{1, 1, 1}));
        fastest = std::max(fastest, dg::Vector3::Distance(b->BoxTr->position(), was[i]) / dgtest::kDt);
        was[i] = b->BoxTr->position();
      }
    }
    EXPECT_LT(worst, 1e-4f) << backLeaves;
    // Nothing pulls a box off its path: it never outruns the flight.
    EXPECT_LT(fastest, BasketView::moveSpeed * 1.01f) << backLeaves;
    // Slots are filled in order of take-off, so the front basket has slot 0 although the back one
    // was tapped first.
    EXPECT_EQ(slot(0).BasketView, front);
    dgtest::ExpectNear(front->BoxTr->position(), slot(0).Trans->position() + dg::Vector3{0, 0.1f, 0}, 1e-3f);
    if (backLeaves) {
      EXPECT_EQ(slot(1).BasketView, back);
      dgtest::ExpectNear(back->BoxTr->position(), slot(1).Trans->position() + dg::Vector3{0, 0.1f, 0}, 1e-3f);
    }
  }
}

}  // namespace

// The chain on a real road: it enters at approach speed, crawls, keeps its spacing, closes the
// gap a broken ball leaves, and streams new balls from the level model.
#include <gtest/gtest.h>

#include <cmath>

#include "dragon/ChainTest.h"
#include "dragon/PathProxy.h"

namespace {

using dgtest::ChainTest;

TEST_F(ChainTest, ChainEntersWithBallsAndKeepsItsSpacing) {
  Build();
  auto& d = dragon();
  EXPECT_GT(d.inUseZumaBalls.size(), 0u);
  Step(180);
  ASSERT_GT(d.inUseZumaBalls.size(), 3u);
  EXPECT_LT(d.HeadDistance(), d.pathSpline->totalLength);
  // Every element sits one spacing in front of the element behind it.
  for (size_t i = 0; i + 1 < d.inUseZumaBalls.size(); ++i)
    EXPECT_NEAR(d.inUseZumaBalls[i + 1]->curDis - d.inUseZumaBalls[i]->curDis, 0.8f, 1e-3f) << i;
  EXPECT_NEAR(d.inUseZumaBalls[0]->curDis - d.HeadDistance(), 0.8f, 1e-3f);
}

struct SpeedCase {
  bool crawl;
  float fraction;  // of the approach section (from the path's end) or of the path length
  float speed;
};

TEST_F(ChainTest, ApproachAndCrawlSpeeds) {
  Build();
  auto& d = dragon();
  const float L = d.splineLength, P = d.protalDis;
  const SpeedCase cases[] = {
      {false, -0.5f, 10.0f},  // beyond the path's end
      {false, 0.0f, 10.0f},   // at the end
      {false, 0.5f, 5.8f},    // half way to the portal
      {false, 1.0f, 1.6f},    // at the portal
      {true, 1.0f, 1.6f},     // crawl at the portal end
      {true, 0.5f, 0.9f},    {true, 0.0f, 0.2f}, {true, -0.1f, 0.2f},
  };
  for (const auto& c : cases) {
    if (c.crawl) {
      EXPECT_NEAR(d.CrawlSpeed(c.fraction * d.pathSpline->totalLength), c.speed, 1e-4f) << c.fraction;
    } else {
      const float h = L - c.fraction * (L - P);
      d.isInit = false;
      EXPECT_NEAR(d.HandleInitialization(c.fraction >= 1.0f ? P + 1e-4f : h), c.speed, 2e-3f) << c.fraction;
    }
  }
  d.isInit = false;
  EXPECT_FLOAT_EQ(d.HandleInitialization(P - 0.1f), 1.6f);
  EXPECT_TRUE(d.isInit);
  EXPECT_FLOAT_EQ(d.PortalDis, P - 0.1f);
}

TEST_F(ChainTest, BreakInTheMiddleClosesTheGapAtFiveUnitsPerSecond) {
  Build();
  auto& d = dragon();
  ASSERT_TRUE(StepUntil(
      [&] { return d.inUseZumaBalls.size() > 8 && d.inUseZumaBalls[7]->curDis < d.pathSpline->totalLength; }, 20));
  ZumaBallView* front = d.inUseZumaBalls[3];
  ZumaBallView* behind = d.inUseZumaBalls[5];
  ZumaBallView* hit = d.inUseZumaBalls[4];
  const int count = LevelMgr::Instance().CurProductCount;
  hit->SetTurret();
  hit->Hit();
  EXPECT_EQ(LevelMgr::Instance().CurProductCount, count - 1);
  EXPECT_EQ(front->nextBallView, behind);
  const float gapBefore = behind->curDis - front->curDis;
  EXPECT_NEAR(gapBefore, 1.6f, 1e-3f);
  // The front part retracts at 5 units per second while the back part advances with the tail.
  const float frontStart = front->curDis;
  Step(6);
  EXPECT_GT(front->curDis, frontStart + 0.4f);
  EXPECT_TRUE(StepUntil([&] { return std::abs(behind->curDis - front->curDis - 0.8f) < 1e-3f; }, 1.0f));
  for (size_t i = 0; i + 1 < d.inUseZumaBalls.size(); ++i)
    EXPECT_NEAR(d.inUseZumaBalls[i + 1]->curDis - d.inUseZumaBalls[i]->curDis, 0.8f, 0.1f) << i;
}

TEST_F(ChainTest, BreakingTheBallBehindTheHeadPullsTheHeadBack) {
  Build();
  auto& d = dragon();
  Step(240);
  const float head = d.HeadDistance();
  ZumaBallView* first = d.inUseZumaBalls[0];
  first->SetTurret();
  first->Hit();
  Step(6);
  EXPECT_GT(d.HeadDistance(), head);
  EXPECT_EQ(d.zumaHead->nextBallView, d.inUseZumaBalls[0]);
}

TEST_F(ChainTest, WarningIsSentOnceWhenTheHeadComesNearTheEnd) {
  Build();
  auto& d = dragon();
  Step();
  EXPECT_FALSE(d.IsNearEnd);
  d.currentDistance = 7.0f + 0.8f * static_cast<float>(d.inUseZumaBalls.size() + 1);
  d.isInit = true;
  ctrl->OnUpdate(0.0f);
  ctrl->OnUpdate(0.0f);
  EXPECT_NEAR(d.HeadDistance(), 7.0f, 1e-3f);
  EXPECT_TRUE(d.IsNearEnd);
}

}  // namespace

// A won level cheers: the princess hops under confetti, more after a boss, and only a boss
// win raises its own banner over the battle.
#include <gtest/gtest.h>

#include "dragon/HimeProxy.h"
#include "dragon/WinCheer.h"
#include "engine/scene/GameObject.h"
#include "ui/BattleScreensTest.h"

namespace {

struct WinCase {
  const char* name;
  int level;
  bool boss;
};

class WinCelebrationTest : public dgtest::BattleScreensTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinCelebrationTest, TheWinCheersAndOnlyABossWinShowsItsBanner) {
  const WinCase c = GetParam();
  Enter(c.level);
  ASSERT_EQ(LevelMgr::Instance().levelInfo->IsBossLv(), c.boss);
  StepSeconds(2.1f);  // past the boss warning of the level's start
  HimeProxy& hime = *chain().himeProxy();
  const float rest = hime.bodyTr()->localPosition().y;
  hime.Successed();
  StepSeconds(WinCheer::kJumpSeconds / 2);
  EXPECT_TRUE(hime.cheer().IsJumping());
  EXPECT_GT(hime.bodyTr()->localPosition().y,
            rest + 0.5f * (c.boss ? WinCheer::kBossJumpHeight : WinCheer::kJumpHeight));
  ASSERT_NE(hime.cheer().confetti(), nullptr);
  EXPECT_EQ(hime.cheer().confetti()->name(),
            std::string(c.boss ? WinCheer::kBossConfetti : WinCheer::kConfetti) + "(Clone)");
  EXPECT_TRUE(hime.IsIconShown(HimeProxy::kVictoryIcon));
  EXPECT_EQ(hud().bossWinTr->activeInHierarchy(), c.boss);
  // A plain win has ended its hops when a boss win still hops.
  StepSeconds(WinCheer::kJumpSeconds * (WinCheer::kJumps + 0.5f));
  EXPECT_EQ(hime.cheer().IsJumping(), c.boss);
  // The next level starts without the banner, and with the princess at rest.
  StepSeconds(HimeProxy::kOverDelay);
  ASSERT_TRUE(IsOpen("GameOverWindow"));
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  Step();
  EXPECT_FALSE(hud().bossWinTr->activeInHierarchy());
  HimeProxy& next = *chain().himeProxy();
  EXPECT_FALSE(next.cheer().IsJumping());
  EXPECT_EQ(next.cheer().confetti(), nullptr);
  EXPECT_FLOAT_EQ(next.bodyTr()->localPosition().y, rest);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinCelebrationTest,
                         ::testing::Values(WinCase{"PlainLevel", 3, false}, WinCase{"BossLevel", 4, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// The whole loop on the real battlefield: the level ends in a defeat, the game-over window
// offers the revive, the ticket pays for it, the battle goes on with one more turret slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/LevelOverGate.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/Camera.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/input/InputSystem.h"
#include "services/ads/MyAdManager.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"

namespace {

// Plays defeats, revivals and wins on the real battle scene instead of the fixture's canned
// answers. A test ends a level by setting LevelMgr::IsOver and then calling LevelOverGate::Open,
// with false for a defeat and true for a win. From there it taps through the windows that appear,
// or sends the Relive message itself. Results are read from the castle view's turret slots and
// ball chains and from the static state of LevelMgr, which the windows and the battle share.
class ReviveInBattleTest : public dgtest::ScreensTest {
 protected:
  // The base constructor has already run and set its hooks by now, so clearing them here comes
  // after they are installed.
  ReviveInBattleTest() {
    // The battle scene answers for itself here.
    ClearHooks();
  }
  // Counts afresh on each call, so a test can compare the number before and after a revival.
  int OpenSlots() {
    int n = 0;
    for (auto& c : CastleViewMgr::Instance().castleView->turretCacheProxy->cacheList) n += c->IsUnlock() ? 1 : 0;
    return n;
  }
};

TEST_F(ReviveInBattleTest, ATappedLockSignOffersThatSlot) {
  Boot(6);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  StepSeconds(0.5f);
  TurretCacheView& slot = *CastleViewMgr::Instance().castleView->turretCacheProxy->cacheList.back();
  // Despite its name, this call puts the slot into the state it is given, here locked. The test
  // then does not depend on which slots level 6 leaves open.
  slot.Unlock(TurretState::Lock);
  ASSERT_TRUE(slot.lockUI->gameObject()->activeInHierarchy());
  // Through the camera's ray, as a finger would.
  dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
  // The sign stands in the world, so its position is projected to the screen point where a finger
  // would touch it.
  const dg::Vector3 p = cam->WorldToScreenPoint(slot.lockUI->transform()->position(),
                                                engine().Service<dg::UiSystem>().screenSize());
  auto& input = engine().Service<dg::InputSystem>();
  // Press and release share one pointer and one point, which makes them a click and not a drag.
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
  StepSeconds(0.4f);
  ASSERT_TRUE(IsOpen("ADRewardsWindow"));
  EXPECT_EQ(ADRewardsWindow::Instance()->propType, PropType::UnlockTurret);
  // The offer carries the slot's ParkIndex, not its position in cacheList.
  EXPECT_EQ(ADRewardsWindow::Instance()->turretPoint, slot.turretInfo->ParkIndex);
}

TEST_F(ReviveInBattleTest, ADefeatRevivedWithTheGiftTicketGoesOnWithOneMoreSlot) {
  Boot(6);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  StepSeconds(0.5f);
  auto& relive = Record(SendType::Relive);
  // One slot locked, so that the revive has one to open.
  CastleViewMgr::Instance().castleView->turretCacheProxy->cacheList.back()->Unlock(TurretState::Lock);
  // Counted after the lock above, so the expected result is exactly one more than this.
  const int slots = OpenSlots();
  // No level is played to its end here, so the flag is raised by hand. The revival has to lower it
  // again.
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  ASSERT_TRUE(IsOpen("GameOverWindow"));
  StepSeconds(0.4f);
  // The gift is claimed first because its ticket pays for the revival below, which leaves the
  // ticket count at zero.
  ASSERT_TRUE(TapButton(NewbiePackWindow::Instance()->firstFailRewardBtn));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->firstFailBtn));
  EXPECT_EQ(relive.size(), 1u);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  EXPECT_FALSE(LevelMgr::IsOver);
  EXPECT_EQ(OpenSlots(), slots + 1);
  // The battle is running again at once, while the game-over window is only required to be gone
  // after the wait below.
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  EXPECT_TRUE(IsOpen("BattleWindow"));
  StepSeconds(0.4f);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
}

TEST_F(ReviveInBattleTest, ARevivePushesTheChainBackThroughABurstAlongItsBalls) {
  Boot(6);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  // Gives the chains time to bring balls onto the board.
  StepSeconds(3);
  ZumaBallCtrl& chain = *CastleViewMgr::Instance().castleView->zumaCtrl;
  // Positions are copied before the revival, because the balls themselves are moved back by it.
  std::vector<dg::Vector3> balls;
  for (auto& d : chain.dragonViews)
    for (ZumaBallView* b : d->inUseZumaBalls)
      if (b->IsActive()) balls.push_back(b->transform()->position());
  ASSERT_GT(balls.size(), 3u);
  LevelMgr::IsOver = true;
  // The message is sent directly, so this test needs no window and no ticket.
  Send::SendMsg(SendType::Relive);
  Step();
  const int bursts = chain.reviveBurst.showingCount();
  // The lower bound is half the balls, or half the cap if that is smaller. With 10 balls and a cap
  // of at least 10, five bursts are enough.
  EXPECT_GE(bursts, std::min<int>(static_cast<int>(balls.size()), ReviveBurst::kMaxBursts) / 2);
  EXPECT_LE(bursts, ReviveBurst::kMaxBursts);
  // Each burst stands where a ball stood, and throws its sparks.
  for (const auto& fx : chain.reviveBurst.effects()) {
    // The list can also hold effects that are not showing, and those have no place to check.
    if (!fx->IsShowing()) continue;
    const dg::Vector3 at = fx->ItemGo()->transform()->position();
    EXPECT_TRUE(
        std::any_of(balls.begin(), balls.end(), [&](const dg::Vector3& b) { return (b - at).magnitude() < 1e-3f; }));
    EXPECT_GT(fx->ItemGo()->GetComponent<dg::ParticleEffect>()->particleCount(), 0);
  }
  // Just past the show time, every burst must have ended by itself.
  StepSeconds(BoomPsProxy::kShowTime + 0.1f);
  EXPECT_EQ(chain.reviveBurst.showingCount(), 0);
}

TEST_F(ReviveInBattleTest, AWinAdvancesOnceAndNextBuildsTheNextLevel) {
  Boot(0);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(true);
  // The win moves the stored level from 0 to 1 as the gate opens. Tapping Next must not add
  // another, hence the same check after it.
  EXPECT_EQ(CurLevel(), 1);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnNext));
  EXPECT_EQ(CurLevel(), 1);
  // The stored level counts from zero and the label from one, so 1 reads as Level 2.
  EXPECT_EQ(BattleWindow::Instance()->txtLevel->text(), "Level 2");
  EXPECT_FALSE(LevelMgr::IsOver);
}

TEST_F(ReviveInBattleTest, ANewPlayerClicksThroughAWinALossWithARevivalAndBackHome) {
  Boot(0);
  ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  // The first battle is won.
  LevelMgr::IsOver = true;
  // The steps from here on share one run, so each window has to leave the game fit for the next
  // one.
  LevelOverGate::Open(true);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnNext));
  StepSeconds(0.4f);
  EXPECT_EQ(BattleWindow::Instance()->txtLevel->text(), "Level 2");
  // The second is lost, and revived with the gift.
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(NewbiePackWindow::Instance()->firstFailRewardBtn));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->firstFailBtn));
  StepSeconds(0.4f);
  EXPECT_FALSE(LevelMgr::IsOver);
  // Home through the pause window, and Play again.
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(PauseWindow::Instance()->btnHome));
  // Long enough for the pause window to close and the main screen to take over.
  StepSeconds(2.1f);
  ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  ASSERT_TRUE(IsOpen("MainWindow"));
  // The defeat on the second level did not advance the player, so the main screen offers the same
  // level again.
  EXPECT_EQ(MainWindow::Instance()->txtLevel->text(), "LEVEL 2");
  ASSERT_TRUE(TapButton(MainWindow::Instance()->btnPlay));
  StepSeconds(2.1f);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  EXPECT_TRUE(IsOpen("BattleWindow"));
}

TEST_F(ReviveInBattleTest, PauseStopsTheChains) {
  Boot(0);
  StepSeconds(1);
  auto& dragons = CastleViewMgr::Instance().castleView->zumaCtrl->dragonViews;
  ASSERT_FALSE(dragons.empty());
  ZumaDragonView& dragon = *dragons[0];
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  ASSERT_TRUE(IsOpen("PauseWindow"));
  // Read once the pause is on, so the exact comparison after a second catches even a single frame
  // of movement.
  const float held = dragon.currentDistance;
  StepSeconds(1);
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  EXPECT_EQ(dragon.currentDistance, held);
  ASSERT_TRUE(TapButton(PauseWindow::Instance()->btnContinue));
  StepSeconds(1);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  // Only a change is required; how far the chain has moved is not checked.
  EXPECT_NE(dragon.currentDistance, held);  // moving again
}

}  // namespace

// The end of a level: the win road and next, the revive by ticket or advertisement, decline,
// retry and home, the first-failure gift and the rating question.
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/settings/RateMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/BattleWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/RateWindow.h"
#include "ui/ScreensTest.h"

namespace {

class GameOverWindowTest : public dgtest::ScreensTest {
 protected:
  GameOverWindow* over() { return GameOverWindow::Instance(); }
  void Lose() {
    over()->OpenWindow(false);
    StepSeconds(0.4f);
  }
  // Takes the gift so that losses are plain ones.
  void TakeGift() { GameOverWindow::SetIsFirstGameOver(false); }
};

TEST_F(GameOverWindowTest, WinningAdvancesTheLevelOnceAndPlaysTheRoad) {
  Boot(5);
  auto& next = Record(SendType::NextLevel);
  over()->OpenWindow(true);
  over()->OpenWindow(true);  // a second end of level while it is up is ignored
  EXPECT_EQ(CurLevel(), 6);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(next[0].Get<bool>(0));
  ASSERT_GE(over()->levelPointList.size(), 3u);
  // The HUD read "Level 6": the road starts one level back and ticks level6.
  EXPECT_EQ(over()->levelPointList[0].label->text(), "level5");
  EXPECT_EQ(over()->levelPointList[1].label->text(), "level6");
  EXPECT_EQ(over()->levelPointList[2].label->text(), "level7");
  EXPECT_EQ(over()->imgWin->sprite()->name, "collect_6");
  EXPECT_FALSE(over()->btnNext->gameObject()->activeSelf());
  StepSeconds(0.3f + 0.55f);  // opening, then the first half-second fill
  EXPECT_NEAR(over()->imgLevelProgress->fillAmount(), 0.25f, 0.02f);
  EXPECT_TRUE(over()->levelPointList[1].reached->activeSelf());
  EXPECT_FALSE(over()->btnNext->gameObject()->activeSelf());
  StepSeconds(1.2f);
  EXPECT_NEAR(over()->imgLevelProgress->fillAmount(), 0.5f, 0.01f);
  EXPECT_TRUE(over()->btnNext->gameObject()->activeSelf());
  StepSeconds(0.3f);
  ASSERT_TRUE(TapButton(over()->btnNext));
  ASSERT_EQ(next.size(), 2u);
  EXPECT_FALSE(next[1].Get<bool>(0));
  EXPECT_EQ(CurLevel(), 6);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
}

// The point the road ticks for the won level carries the number the HUD showed during it.
TEST_F(GameOverWindowTest, TheRoadTicksTheLevelTheHudShowed) {
  struct Case {
    int level;      // stored index of the won level
    size_t ticked;  // the point that ends up reached for it
  };
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{7, 1}}) {
    SCOPED_TRACE(c.level);
    Restart();
    Boot(c.level);
    if (GameStateMgr::Instance().curState != GameState::Battle) GameStateMgr::Instance().SwitchState(GameState::Battle);
    StepSeconds(0.5f);
    ASSERT_TRUE(IsOpen("BattleWindow"));
    const std::string hud = BattleWindow::Instance()->txtLevel->text();
    over()->OpenWindow(true);
    StepSeconds(2.5f);
    ASSERT_GT(over()->levelPointList.size(), c.ticked + 1);
    const auto& point = over()->levelPointList[c.ticked];
    EXPECT_TRUE(point.reached->activeSelf());
    EXPECT_FALSE(over()->levelPointList[c.ticked + 1].reached->activeSelf());
    EXPECT_EQ("Level " + point.label->text().substr(5), hud);
  }
}

TEST_F(GameOverWindowTest, EarlyWinsShowNextAtOnceAndTheSecondAsksForARatingOnce) {
  Boot(1);
  over()->OpenWindow(true);
  StepSeconds(0.4f);
  EXPECT_TRUE(over()->btnNext->gameObject()->activeSelf());
  ASSERT_TRUE(IsOpen("RateWindow"));
  // The stars start empty, and Rate waits for one.
  EXPECT_EQ(RateWindow::Instance()->stars, 0);
  for (dg::Image* star : RateWindow::Instance()->starImgs) {
    ASSERT_TRUE(star->sprite());
    EXPECT_EQ(star->sprite()->name, "star_empty");
  }
  TapButton(RateWindow::Instance()->btnRate);
  EXPECT_FALSE(RateMgr::Instance().IsRate());
  EXPECT_TRUE(IsOpen("RateWindow"));
  ASSERT_TRUE(TapButton(RateWindow::Instance()->starBtns[3]));
  EXPECT_EQ(RateWindow::Instance()->starImgs[3]->sprite()->name, "star");
  EXPECT_EQ(RateWindow::Instance()->starImgs[4]->sprite()->name, "star_empty");
  EXPECT_EQ(RateWindow::Instance()->stars, 4);
  ASSERT_TRUE(TapButton(RateWindow::Instance()->btnRate));
  EXPECT_TRUE(RateMgr::Instance().IsRate());
  EXPECT_EQ(LocalSave::GetInt(RateWindow::RATE_STARS_KEY, 0), 4);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(over()->btnNext));
  StepSeconds(0.4f);
  // Back at the second level later on: answered once, never asked again.
  LevelMgr::Instance().levelInfo->SetCurLevel(1);
  over()->OpenWindow(true);
  EXPECT_FALSE(IsOpen("RateWindow"));
}

TEST_F(GameOverWindowTest, FirstLossGivesATicketThatTheGuideSpendsOnARevive) {
  Boot(3);
  auto& relive = Record(SendType::Relive);
  Lose();
  EXPECT_TRUE(over()->firstFailMask->activeSelf());
  ASSERT_TRUE(IsOpen("NewbiePackWindow"));
  ASSERT_TRUE(TapButton(NewbiePackWindow::Instance()->firstFailRewardBtn));
  EXPECT_FALSE(GameOverWindow::IsFirstGameOver());
  EXPECT_EQ(MyAdManager::ADTicketCount(), 1);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(over()->firstFailBtn));
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  EXPECT_EQ(relive.size(), 1u);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
  StepSeconds(0.4f);
  // Later losses show neither the guide nor the gift.
  Lose();
  EXPECT_FALSE(over()->firstFailMask->activeSelf());
  EXPECT_FALSE(IsOpen("NewbiePackWindow"));
}

// The guide dims the screen around the ticket button, rings it and points at it from above:
// nothing drawn over the button hides it, and the arrow covers no text.
TEST_F(GameOverWindowTest, TheFirstLossGuideLeavesTheButtonAndTheTextsInSight) {
  Boot(3);
  Lose();
  ASSERT_TRUE(TapButton(NewbiePackWindow::Instance()->firstFailRewardBtn));
  StepSeconds(0.4f);
  ASSERT_TRUE(over()->firstFailMask->activeSelf());
  auto& ui = engine().Service<dg::UiSystem>();
  ui.Refresh();
  auto overlap = [](const dg::Rect& a, const dg::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  };
  const dg::Rect button = over()->btnReviveTicket->GetComponent<dg::RectTransform>()->worldRect();
  const dg::Rect inside{button.x + 8, button.y + 8, button.width - 16, button.height - 16};
  bool afterButton = false;
  int ringed = 0;
  for (const dg::UiDrawItem& item : ui.drawList()) {
    dg::GameObject* go = item.graphic->gameObject();
    if (go == over()->btnReviveTicket->gameObject()) afterButton = true;
    if (!afterButton || !go->transform()->IsChildOf(over()->firstFailMask->transform())) continue;
    auto* img = dynamic_cast<dg::Image*>(item.graphic);
    if (!img || !overlap(go->GetComponent<dg::RectTransform>()->worldRect(), inside)) continue;
    // Over the button only the ring (an outline) and the guide's own clear button.
    const bool ring = img->sprite() && img->sprite()->name == "highlight_ring";
    EXPECT_TRUE(ring || img->color().a == 0) << go->name() << " hides the ticket button";
    ringed += ring ? 1 : 0;
  }
  EXPECT_EQ(ringed, 1);

  dg::Transform* arrow = over()->firstFailMask->transform()->Find("imgMask/arrow");
  ASSERT_NE(arrow, nullptr);
  std::vector<dg::Text*> texts;
  over()->losePanel->GetComponentsInChildren(texts);
  // Through a whole nod of the arrow.
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    ui.Refresh();
    const dg::Rect a = arrow->GetComponent<dg::RectTransform>()->worldRect();
    ASSERT_GE(a.yMin(), button.yMax()) << "the arrow is not above the button";
    ASSERT_TRUE(a.center().x > button.xMin() && a.center().x < button.xMax()) << "the arrow points past the button";
    for (dg::Text* t : texts) {
      if (!t->text().empty()) {
        ASSERT_FALSE(overlap(t->GetComponent<dg::RectTransform>()->worldRect(), a))
            << "the arrow covers \"" << t->text() << "\"";
      }
    }
  }
  // A tap on the button through the hole revives with the gifted ticket.
  auto& relive = Record(SendType::Relive);
  ASSERT_TRUE(Tap(over()->btnReviveTicket));
  EXPECT_EQ(relive.size(), 1u);
}

TEST_F(GameOverWindowTest, TicketReviveWithoutTicketsLooksDisabledAndSaysWhy) {
  Boot(3);
  TakeGift();
  auto& relive = Record(SendType::Relive);
  Lose();
  auto greyed = [this] { return DrawnGreyed(over()->btnReviveTicket->transform()); };
  EXPECT_TRUE(greyed());
  // Its tap still answers: the tip tells why, and nothing is revived.
  ASSERT_TRUE(TapButton(over()->btnReviveTicket));
  EXPECT_EQ(TipText(), "Insufficient Advertising Tickets!");
  EXPECT_TRUE(relive.empty());
  EXPECT_TRUE(IsOpen("GameOverWindow"));
  // A ticket gained while the window is up brings the button back.
  ASSERT_TRUE(MyAdManager::SetADTicketCount(1));
  Step();
  EXPECT_FALSE(greyed());
}

TEST_F(GameOverWindowTest, AdvertisementReviveIsGrantedOnlyOnTheReward) {
  Boot(3);
  TakeGift();
  auto& relive = Record(SendType::Relive);
  Lose();
  ASSERT_TRUE(TapButton(over()->btnReviveAD));
  EXPECT_TRUE(relive.empty());
  StepSeconds(0.5f);
  EXPECT_TRUE(relive.empty());
  StepSeconds(0.7f);
  EXPECT_EQ(relive.size(), 1u);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
}

TEST_F(GameOverWindowTest, DecliningSlidesInRetryWhichRebuildsTheSameLevel) {
  Boot(3);
  TakeGift();
  auto& next = Record(SendType::NextLevel);
  Lose();
  EXPECT_TRUE(over()->progress_1->activeSelf());
  EXPECT_FALSE(over()->progress_2->activeSelf());
  ASSERT_TRUE(TapButton(over()->btnCloseBg));
  StepSeconds(0.85f);
  EXPECT_FALSE(over()->progress_1->activeSelf());
  EXPECT_TRUE(over()->progress_2->activeSelf());
  EXPECT_NEAR(over()->progress_2->transform()->localPosition().y, 0, 0.01f);
  ASSERT_TRUE(TapButton(over()->btnRestart));
  ASSERT_EQ(next.size(), 1u);
  EXPECT_FALSE(next[0].Get<bool>(0));
  EXPECT_EQ(CurLevel(), 3);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
}

TEST_F(GameOverWindowTest, HomeLeavesForTheMainScreenOnceTheScreenIsCovered) {
  Boot(3);
  TakeGift();
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  Lose();
  ASSERT_TRUE(TapButton(over()->btnCloseBg));
  StepSeconds(0.85f);
  ASSERT_TRUE(TapButton(over()->btnMain));
  StepSeconds(0.8f);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  StepSeconds(0.3f);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_TRUE(IsOpen("MainWindow"));
  EXPECT_FALSE(IsOpen("GameOverWindow"));
}

TEST_F(GameOverWindowTest, TheOfferNamesWhatTheReviveGives) {
  Boot(3);
  TakeGift();
  struct Case {
    bool full;
    const char* text;
    bool turret;
  };
  for (Case c :
       {Case{false, "Continue and Add 1 turret", true}, Case{true, "Continue and Quickly use all turrets", false}}) {
    fullTurrets = c.full;
    Lose();
    EXPECT_EQ(over()->txtDetail->text(), c.text);
    EXPECT_EQ(over()->turretTr->activeSelf(), c.turret);
    WindowMgr::Instance().CloseWindow("GameOverWindow");
    StepSeconds(0.4f);
  }
}

TEST_F(GameOverWindowTest, LossReportsTheDestroyedShareFlooredToFive) {
  Boot(3);
  TakeGift();
  LevelMgr::Instance().curData->AllBallCount = 1000;
  LevelMgr::Instance().CurProductCount = 621;  // 37.9% destroyed
  Lose();
  EXPECT_EQ(CallsStarting("event Level_Fail"), (std::vector<std::string>{"event Level_Fail 4 35"}));
  EXPECT_EQ(CallsStarting("fail"), (std::vector<std::string>{"fail Level_4"}));
}

}  // namespace

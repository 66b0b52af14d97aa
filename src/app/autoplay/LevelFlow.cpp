// Level to level: what the bot presses after each end, the per-level lines and the replay check.
#include "app/autoplay/LevelFlow.h"

#include <algorithm>
#include <cstdio>

#include "app/GameRunner.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/LevelWatch.h"
#include "app/autoplay/MonkeyRun.h"
#include "app/autoplay/PolicyPlayer.h"
#include "battle/CastleView.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "framework/tables/RefShop.h"
#include "framework/window/WindowMgr.h"
#include "progression/level/LevelInfo.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/RateWindow.h"

namespace {
int64_t Frame() { return dg::Engine::Current().clock().frameCount(); }
double Now() { return dg::Engine::Current().clock().time(); }

// A window's button, or none while the window cannot be made: the press then times out
// instead of touching a window that failed to load.
template <class W>
PressQueue::ButtonLookup ButtonOf(dg::Button* W::*button) {
  return [button]() -> dg::Button* {
    W* w = W::Instance();
    return w ? w->*button : nullptr;
  };
}

void Print(const std::string& text) {
  if (!LevelFlow::printLines) return;
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}
}  // namespace

LevelFlow::LevelFlow() = default;
LevelFlow::LevelFlow(const LevelFlow& o) : dg::Component(o), options_(o.options_) {}
LevelFlow::~LevelFlow() = default;

LevelFlow* LevelFlow::Install(const AutoplayOptions& options, std::optional<ReplayFile> replay) {
  auto* go = dg::GameObject::Create("LevelFlow");
  dg::GameObject::DontDestroyOnLoad(go);
  auto* f = go->AddComponent<LevelFlow>();
  f->options_ = options;
  auto& engine = dg::Engine::Current();
  auto& ui = engine.Service<dg::UiSystem>();
  const std::string levelKey = LevelInfo().CUR_LEVEL_KEY;
  if (replay) {
    // The recording's own start: its level, its range and attempts, its screen.
    LocalSave::SetInt(levelKey, replay->startLevel);
    f->options_.levelFrom = replay->levelFrom;
    f->options_.levelTo = replay->levelTo;
    f->options_.levelsGiven = replay->ranged;
    f->options_.attempts = replay->attempts;
    if (replay->screenWidth > 0 && replay->screenHeight > 0)
      ui.SetScreenSize({replay->screenWidth, replay->screenHeight});
    f->replay_ = std::move(replay);
  } else if (options.autoplay) {
    if (options.levelsGiven) {
      LocalSave::SetInt(levelKey, options.levelFrom);
    } else {
      f->options_.levelFrom = f->options_.levelTo = LocalSave::GetInt(levelKey, 0);
    }
    f->options_.levelsGiven = true;
    if (options.monkey)
      f->monkey_ = std::make_unique<MonkeyRun>(*options.monkey, f->options_.levelFrom, f->options_.levelTo, Print);
    else f->bot_ = std::make_unique<AutoplayBot>();
    if (f->bot_ && options.policy != PlayerPolicy::Expert) {
      f->player_ = std::make_unique<PolicyPlayer>(options.policy, options.seed);
      // Unless asked to take it, a player who has had the first loss's gift already: a loss
      // is a loss, not a revive.
      if (!options.revives) GameOverWindow::SetIsFirstGameOver(false);
    }
    if (options.measure) f->watch_ = std::make_unique<LevelWatch>();
  }
  f->recorder_.Begin(f->options_, LocalSave::GetInt(levelKey, 0), ui.screenSize().x, ui.screenSize().y);

  dg::Weak<LevelFlow> self(f);
  engine.Service<dg::InputSystem>().SetPushObserver([self](const dg::PointerEvent& e) {
    LevelFlow* flow = self.Get();
    if (!flow) return;
    if (e.phase == dg::PointerPhase::Down) ++flow->taps_;
    if (flow->options_.record) flow->recorder_.Add(Frame(), e);
  });
  // The game-over window still opens at a level's end; the flow hears of it once it has.
  f->screensOverReceiver_ = LevelOverGate::receiver();
  LevelOverGate::SetReceiver([self, screens = f->screensOverReceiver_](bool win) {
    // The first loss is revived with the gift ticket: the level goes on, so it is no end.
    const bool revived = !win && GameOverWindow::IsFirstGameOver();
    if (screens) screens(win);
    if (LevelFlow* flow = self.Get()) flow->OnLevelOverGate(win, revived);
  });
  // The screens still tell of a level that cannot be built; the flow hears of it as well.
  f->screensFaultHook_ = CastleView::LevelFaultHook;
  CastleView::LevelFaultHook = [self, screens = f->screensFaultHook_](int level, const std::string& problem) {
    if (screens) screens(level, problem);
    if (LevelFlow* flow = self.Get()) flow->pendingFault_ = Fault{level, problem};
  };
  Send::RegisterMsg(SendType::RefreshGameProgress, BroadcastCallBack(f, &LevelFlow::OnLevelBuilt));
  Send::RegisterMsg(SendType::Relive, BroadcastCallBack(f, &LevelFlow::OnRelive));
  return f;
}

void LevelFlow::OnDestroy() {
  Send::UnregisterMsg(SendType::RefreshGameProgress, BroadcastCallBack(this, &LevelFlow::OnLevelBuilt));
  Send::UnregisterMsg(SendType::Relive, BroadcastCallBack(this, &LevelFlow::OnRelive));
  LevelOverGate::SetReceiver(screensOverReceiver_);
  CastleView::LevelFaultHook = screensFaultHook_;
  if (auto* input = &dg::Engine::Current().Service<dg::InputSystem>()) input->SetPushObserver(nullptr);
}

void LevelFlow::OnApplicationQuit() {
  if (options_.record && !recorder_.written()) WriteRecord();
}

void LevelFlow::OnLevelOverGate(bool win, bool revived) {
  if (monkey_) {
    // The monkey answers the window itself, whatever it shows.
    monkey_->OnLevelOver(win);
    return;
  }
  if (revived) {
    if (bot_) {
      Press(ButtonOf(&NewbiePackWindow::firstFailRewardBtn));
      Press(ButtonOf(&GameOverWindow::firstFailBtn));
    }
    return;
  }
  // Acted on in the next update, outside the routine that reported it.
  pendingOver_ = win;
}

void LevelFlow::OnLevelBuilt(const MsgArgs& args) {
  // The progress is reset (false) when a level has just been built.
  if (args.empty() || args.Get<bool>(0)) return;
  auto& lm = LevelMgr::Instance();
  run_.built = true;
  unfinishedLine_.clear();
  run_.level = lm.levelInfo ? lm.levelInfo->CurLevel() : 0;
  run_.totalBalls = lm.CurProductCount;
  run_.tapsAtStart = taps_;
  run_.startTime = Now();
  attemptRevives_ = 0;
  if (monkey_) monkey_->OnLevelBuilt(run_.level);
  if (bot_) {
    bot_->ResetLevel();
    bot_->SetAttempt(run_.attempt);
  }
  if (player_) player_->ResetLevel();
  if (watch_) {
    watch_->Reset();
    levelKind_ = LevelWatch::KindOfBuiltLevel(run_.level);
  }
}

void LevelFlow::OnRelive(const MsgArgs&) {
  ++attemptRevives_;
  report_.AddRevive(run_.level);
  if (monkey_) monkey_->OnRelive();
}

void LevelFlow::Update() {
  if (finished_) return;
  const int64_t frame = Frame();
  if (monkey_) {
    if (monkey_->Update(frame)) Finish();
    return;
  }
  // On the main screen the bot presses Play.
  if (bot_ && presses_.empty() && GameStateMgr::Instance().curState == GameState::Main) {
    MainWindow* home = MainWindow::Instance();
    if (home && home->hasOpen && !home->inChangeWindow) Press(ButtonOf(&MainWindow::btnPlay));
  }
  if (bot_) AnswerPropOffer();
  if (pendingFault_) {
    const Fault fault = std::move(*pendingFault_);
    pendingFault_.reset();
    OnLevelFault(fault.level, fault.problem);
  } else if (pendingOver_) {
    const bool win = *pendingOver_;
    pendingOver_.reset();
    OnLevelOver(win);
  } else if (run_.built && !LevelMgr::IsOver && Now() - run_.startTime > kLevelTimeout) {
    dg::Log::Warning("Level " + std::to_string(run_.level) + " timed out");
    LevelMgr::IsOver = true;
    if (GameOverWindow* over = GameOverWindow::Instance()) over->OpenWindow(false);
    OnLevelOver(false);
  }
  if (finished_) return;
  // Recorded taps go in where the bot taps, so that they meet the same frame state.
  if (replay_) {
    auto& input = dg::Engine::Current().Service<dg::InputSystem>();
    while (nextTap_ < replay_->taps.size() && replay_->taps[nextTap_].frame <= frame)
      input.Push(replay_->taps[nextTap_++].event);
  }
  if (watch_ && run_.built) watch_->Sample();
  // The screens' buttons first; the board only while none is waiting.
  const PressQueue::State pressing = presses_.Step(frame);
  if (pressing == PressQueue::State::TimedOut) PressTimedOut();
  if (pressing == PressQueue::State::Idle && bot_) {
    if (player_) player_->Think(frame);
    else bot_->Think(frame);
  }
  if (replay_ && frame >= replay_->endFrame) Finish();
}

std::string LevelFlow::Line(bool won) const {
  auto& lm = LevelMgr::Instance();
  const int mapId = lm.curData ? lm.curData->LevelID : -1;
  const int balls = run_.totalBalls - lm.CurProductCount;
  char buf[256];
  std::snprintf(buf, sizeof buf, "Level %d map %d road %s: %s, balls %d, taps %d, %.1f s, attempts %d", run_.level,
                mapId, LevelMgr::GetMapStr(run_.level).c_str(), won ? "won" : "lost", balls, taps_ - run_.tapsAtStart,
                Now() - run_.startTime, run_.attempt);
  // A level won after a revive was not won at the first try.
  if (attemptRevives_ > 0) return std::string(buf) + ", revives " + std::to_string(attemptRevives_);
  return buf;
}

std::string LevelFlow::MeasureLine(bool won) const {
  auto& lm = LevelMgr::Instance();
  const int mapId = lm.curData ? lm.curData->LevelID : -1;
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "Measured level %d map %d: %s, %s seed %u, kind %s, balls %d, %.1f s, slots full %.3f, closest %.3f, "
                "attempt %d, revives %d",
                run_.level, mapId, won ? "won" : "lost", std::string(PolicyName(options_.policy)).c_str(),
                options_.seed, levelKind_.c_str(), run_.totalBalls, Now() - run_.startTime, watch_->fullShare(),
                watch_->closest(), run_.attempt, attemptRevives_);
  return buf;
}

void LevelFlow::OnLevelOver(bool win) {
  if (!run_.built) return;
  if (watch_) Print(MeasureLine(win));
  EndAttempt();
  const bool ranged = options_.levelsGiven;
  const bool giveUp = !win && ranged && run_.attempt >= options_.attempts;
  if (win || giveUp || !ranged) {
    CountLine(Line(win), win, run_.level, run_.attempt, attemptRevives_ > 0);
  } else {
    // Printed only if the retry never comes.
    unfinishedLine_ = Line(false);
    unfinishedAttempt_ = run_.attempt;
  }
  Continue(win);
}

void LevelFlow::OnLevelFault(int level, const std::string& problem) {
  run_.built = false;
  unfinishedLine_.clear();
  run_.attempt = 1;
  auto& lm = LevelMgr::Instance();
  const int mapId = lm.curData ? lm.curData->LevelID : -1;
  CountLine("Level " + std::to_string(level) + " map " + std::to_string(mapId) + " road " + LevelMgr::GetMapStr(level) +
                ": cannot be played, " + problem,
            false, level, 1, false);
  // A run that plays levels for a result fails; a player just goes on.
  if (bot_ || replay_) exitCode_ = 1;
  if (options_.levelsGiven && level + 1 > options_.levelTo) {
    Finish();
    return;
  }
  // The notice's Next level, as a player would press it.
  if (bot_) Press(ButtonOf(&PauseWindow::btnContinue));
}

void LevelFlow::EndAttempt() {
  run_.built = false;
  report_.AddAttempt(Now() - run_.startTime);
}

void LevelFlow::CountLine(const std::string& line, bool win, int level, int attempt, bool revived) {
  report_.Count(line, win, level, attempt, revived);
  Print(line);
}

void LevelFlow::Continue(bool win) {
  // The game-over window is up; a player presses its buttons, the bot does it here. A won
  // window has already advanced the stored level; next and retry build the level at it.
  auto& lm = LevelMgr::Instance();
  const bool ranged = options_.levelsGiven;
  if (!win && (!ranged || run_.attempt < options_.attempts)) {
    ++run_.attempt;
  } else {
    run_.attempt = 1;
    if (!win && lm.levelInfo && bot_) lm.levelInfo->SetCurLevel(run_.level + 1);
    // Counted here, not read back: the stored index stops at the last level, which would
    // otherwise be played again and again.
    const bool movedOn = win || bot_;
    const int next = movedOn || !lm.levelInfo ? run_.level + 1 : lm.levelInfo->CurLevel();
    if (ranged && next > options_.levelTo) {
      Finish();
      return;
    }
  }
  if (!bot_) return;
  if (win) {
    // The rating question comes up over the second win; the bot answers "later".
    if (WindowMgr::Instance().IsOpen(std::string(RateWindow::kTypeName))) Press(ButtonOf(&RateWindow::btnLater));
    Press(ButtonOf(&GameOverWindow::btnNext));
  } else {
    Press(ButtonOf(&GameOverWindow::btnCloseBg));
    Press(ButtonOf(&GameOverWindow::btnRestart));
  }
}

void LevelFlow::AnswerPropOffer() {
  // A prop ball's offer: a player with a ticket takes the prop; one without buys it when the
  // attempt has already needed a revive and the coins pay for it, else closes the offer.
  ADRewardsWindow* offer = ADRewardsWindow::Instance();
  const bool open = offer && WindowMgr::Instance().IsOpen(std::string(ADRewardsWindow::kTypeName)) && offer->rootTr &&
                    offer->rootTr->activeSelf();
  if (!open) {
    offerAnswered_ = false;
    return;
  }
  if (offerAnswered_) return;
  offerAnswered_ = true;
  PressQueue::ButtonLookup answer;
  const RefShop* row = RefShop::ForItem(ADRewardsWindow::ShopItemOf(offer->propType));
  if (MyAdManager::ADTicketCount() > 0) answer = ButtonOf(&ADRewardsWindow::btnTicket);
  else if (attemptRevives_ > 0 && row && CurrencyMgr::Instance().Gold() >= row->Price)
    answer = ButtonOf(&ADRewardsWindow::btnCoin);
  else answer = ButtonOf(&ADRewardsWindow::btnClose);
  // It covers whatever else the bot meant to press, so it goes first.
  presses_.PushFront(std::move(answer), Frame());
}

void LevelFlow::Press(PressQueue::ButtonLookup button) { presses_.Push(std::move(button), Frame()); }

void LevelFlow::PressTimedOut() {
  // The screens are not where the bot expects them: waiting longer would never end, so the
  // level counts as lost and the run stops with a failure.
  const int level = run_.level;
  dg::Log::Error("Autoplay: a button of level " + std::to_string(level) + " did not become pressable within " +
                 std::to_string(kPressTimeoutFrames) + " frames; the level counts as lost");
  std::string line = std::move(unfinishedLine_);
  unfinishedLine_.clear();
  if (run_.built) {
    unfinishedAttempt_ = run_.attempt;
    line = Line(false);
    EndAttempt();
  }
  if (!line.empty()) CountLine(line, false, level, unfinishedAttempt_, attemptRevives_ > 0);
  exitCode_ = 1;
  Finish();
}

void LevelFlow::Finish() {
  finished_ = true;
  if (monkey_) {
    summary_ = monkey_->Summary();
    Print(summary_);
    if (monkey_->failed()) exitCode_ = 1;
  } else if (options_.levelsGiven) {
    summary_ = report_.Summary();
    Print(summary_);
  }
  if (options_.record) WriteRecord();
  if (replay_) {
    const RunReport::Verdict verdict = report_.CompareWith(replay_->lines);
    if (!verdict.matches) exitCode_ = 1;
    for (const std::string& text : verdict.text) Print(text);
  }
  GameRunner::RequestStop();
}

void LevelFlow::WriteRecord() {
  if (!recorder_.Write(*options_.record, report_.lines(), Frame())) exitCode_ = 1;
}

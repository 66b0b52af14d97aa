// Carries a run from level to level through the game-over window: the bot presses its buttons
// as a player would (next after a win, decline and retry after a loss, moving on after its
// attempts; the first loss takes the gift and revives). The presses wait in a PressQueue, the
// lines and the summary are a RunReport's, the taps a TapRecorder's; this is the level's state
// from built to over, and what follows from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/PressQueue.h"
#include "app/autoplay/ReplayFile.h"
#include "app/autoplay/RunReport.h"
#include "app/autoplay/TapRecorder.h"
#include "dragon/LevelOverGate.h"
#include "engine/scene/Component.h"

class AutoplayBot;
class LevelWatch;
class MonkeyRun;
class PolicyPlayer;
class MsgArgs;

class LevelFlow : public dg::Component {
  DG_COMPONENT(LevelFlow)
 public:
  // Game seconds after which a level that has not ended counts as lost.
  static constexpr float kLevelTimeout = 1200.0f;
  // Frames a queued button press may wait to become pressable before the run gives up.
  static constexpr int kPressTimeoutFrames = 600;

  LevelFlow();
  // Only the settings travel with a copy.
  LevelFlow(const LevelFlow& o);
  ~LevelFlow() override;

  // Creates the flow for this run on its own object, before the first frame. With a replay,
  // the stored level and screen are set as the recording had them.
  static LevelFlow* Install(const AutoplayOptions& options, std::optional<ReplayFile> replay);

  // 0 when the run did what it was asked (a replay that matched), else 1.
  int exitCode() const { return exitCode_; }
  bool finished() const { return finished_; }
  const std::vector<std::string>& lines() const { return report_.lines(); }
  // The summary line printed when the run finished.
  const std::string& summary() const { return summary_; }
  int levelsWon() const { return report_.won(); }
  // Game seconds of every attempt so far.
  double gameSeconds() const { return report_.gameSeconds(); }
  // Whether the per-level lines go to stdout (a benchmark keeps them to itself).
  static inline bool printLines = true;

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct LevelRun {
    int level = 0;
    int attempt = 1;
    int totalBalls = 0;
    int tapsAtStart = 0;
    double startTime = 0;
    bool built = false;
  };

  void OnLevelBuilt(const MsgArgs& args);
  void OnRelive(const MsgArgs& args);
  // The end of a level as the game-over window hears of it, before the window opens.
  void OnLevelOverGate(bool win, bool revived);
  void OnLevelOver(bool win);
  // A level that could not be built: counted as lost, the run fails, the bot goes on past it.
  void OnLevelFault(int level, const std::string& problem);
  void Continue(bool win);
  // Prints a level's line and counts it in the summary.
  void CountLine(const std::string& line, bool win, int level, int attempt, bool revived);
  // Queues the bot's presses on the screens (buttons looked up when their turn comes).
  void Press(PressQueue::ButtonLookup button);
  // A button that never became pressable: the level is lost and the run ends with a failure.
  void PressTimedOut();
  // Takes an open prop offer with a ticket when there is one, else closes it.
  void AnswerPropOffer();
  void Finish();
  void WriteRecord();
  // Ends the level's attempt now: its time and its count in the report.
  void EndAttempt();
  std::string Line(bool won) const;
  // The --measure line of the attempt that just ended.
  std::string MeasureLine(bool won) const;

  AutoplayOptions options_;
  std::optional<ReplayFile> replay_;
  // The bot presses the screens' buttons; the casual or naive player, when there is one,
  // taps the board instead of it.
  std::unique_ptr<AutoplayBot> bot_;
  std::unique_ptr<PolicyPlayer> player_;
  std::unique_ptr<LevelWatch> watch_;
  std::string levelKind_;
  std::unique_ptr<MonkeyRun> monkey_;
  TapRecorder recorder_;
  RunReport report_;
  size_t nextTap_ = 0;
  int taps_ = 0;
  LevelRun run_;
  std::optional<bool> pendingOver_;
  struct Fault {
    int level;
    std::string problem;
  };
  std::optional<Fault> pendingFault_;
  // The screens' own hooks, chained to and given back at the end.
  std::function<void(int, const std::string&)> screensFaultHook_;
  LevelOverGate::Receiver screensOverReceiver_;
  PressQueue presses_{kPressTimeoutFrames};
  bool offerAnswered_ = false;
  std::string unfinishedLine_;  // a lost attempt's line while its retry is pending
  int unfinishedAttempt_ = 0;
  int attemptRevives_ = 0;  // revives of this attempt
  std::string summary_;
  bool finished_ = false;
  int exitCode_ = 0;
};

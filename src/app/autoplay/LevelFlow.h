// Carries a run from level to level through the game-over window: the bot presses its buttons
// as a player would (next after a win, decline and retry after a loss, moving on after its
// attempts; the first loss takes the gift and revives). Prints one line per level, drives the
// bot, records and replays the taps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/ReplayFile.h"
#include "engine/scene/Component.h"

class AutoplayBot;
class LevelWatch;
class MonkeyRun;
class PolicyPlayer;
class MsgArgs;
namespace dg {
class Button;
}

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
  const std::vector<std::string>& lines() const { return lines_; }
  // The summary line printed when the run finished.
  const std::string& summary() const { return summary_; }
  int levelsWon() const { return won_; }
  // Game seconds of every attempt so far.
  double gameSeconds() const { return gameSeconds_; }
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
  void OnLevelOver(bool win);
  // A level that could not be built: counted as lost, the run fails, the bot goes on past it.
  void OnLevelFault(int level, const std::string& problem);
  void Continue(bool win);
  // Prints a level's line and counts it in the summary.
  void CountLine(const std::string& line, bool win, int level, int attempt, bool revived);
  // Queues the bot's presses on the screens (buttons looked up when their turn comes).
  void Press(std::function<dg::Button*()> button);
  // Presses the first queued button once it can be hit; true while presses are pending.
  bool PressNext(int64_t frame);
  // A button that never became pressable: the level is lost and the run ends with a failure.
  void PressTimedOut();
  // Takes an open prop offer with a ticket when there is one, else closes it.
  void AnswerPropOffer();
  void Finish();
  void WriteRecord();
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
  ReplayFile record_;
  size_t nextTap_ = 0;
  int taps_ = 0;
  LevelRun run_;
  std::optional<bool> pendingOver_;
  struct Fault {
    int level;
    std::string problem;
  };
  std::optional<Fault> pendingFault_;
  std::function<void(int, const std::string&)> screensFaultHook_;  // the screens' own, given back at the end
  std::deque<std::function<dg::Button*()>> presses_;
  int64_t nextPressFrame_ = 0;
  int64_t pressDeadline_ = 0;
  bool offerAnswered_ = false;
  std::vector<std::string> lines_;
  std::string unfinishedLine_;  // a lost attempt's line while its retry is pending
  int unfinishedAttempt_ = 0;
  int won_ = 0, lost_ = 0, attemptsTotal_ = 0, hardestLevel_ = -1, hardestAttempts_ = 0;
  // Revives: of this attempt, of the run, and the levels (in order, once each) that needed one.
  int attemptRevives_ = 0, revives_ = 0, firstTryWins_ = 0;
  std::vector<int> revivedLevels_;
  std::string summary_;
  double gameSeconds_ = 0;
  bool finished_ = false;
  bool recordWritten_ = false;
  int exitCode_ = 0;
};

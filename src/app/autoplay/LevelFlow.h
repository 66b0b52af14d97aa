// Carries a run from level to level until the game-over window exists: a won level advances
// the stored level and the next one is built, a lost one is tried again (the bot moves on after
// its attempts). Prints one line per level, drives the bot, records and replays the taps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/ReplayFile.h"
#include "engine/scene/Component.h"

class AutoplayBot;
class MsgArgs;

class LevelFlow : public dg::Component {
  DG_COMPONENT(LevelFlow)
 public:
  // Game seconds after which a level that has not ended counts as lost.
  static constexpr float kLevelTimeout = 1200.0f;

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
  int levelsWon() const { return won_; }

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
  void OnLevelOver(bool win);
  void Continue(bool win);
  void BuildLevel(int level);
  void Finish();
  void WriteRecord();
  std::string Line(bool won) const;

  AutoplayOptions options_;
  std::optional<ReplayFile> replay_;
  std::unique_ptr<AutoplayBot> bot_;
  ReplayFile record_;
  size_t nextTap_ = 0;
  int taps_ = 0;
  LevelRun run_;
  std::optional<bool> pendingOver_;
  std::vector<std::string> lines_;
  int won_ = 0, lost_ = 0, attemptsTotal_ = 0, hardestLevel_ = -1, hardestAttempts_ = 0;
  double gameSeconds_ = 0;
  bool finished_ = false;
  bool recordWritten_ = false;
  int exitCode_ = 0;
};

// The run's counts and its summary line, and the replay's check against the recorded lines.
#include "app/autoplay/RunReport.h"

#include <algorithm>
#include <cstdio>

// Adds up a run's results and turns them into a summary line or a verdict against a recording.
// Count takes a level's final result, while AddAttempt and AddRevive count events that may happen
// several times in a level. The totals are therefore independent, and the order of the Count calls
// matters because CompareWith compares the lines by position.
void RunReport::Count(const std::string& line, bool win, int level, int attempt, bool revived) {
  lines_.push_back(line);
  // On a tie the earlier level stays: level 4 with 3 attempts is not replaced by level 9 with 3.
  if (attempt > hardestAttempts_) {
    hardestAttempts_ = attempt;
    hardestLevel_ = level;
  }
  win ? ++won_ : ++lost_;
  if (win && attempt == 1 && !revived) ++firstTryWins_;
}

void RunReport::AddAttempt(double seconds) {
  gameSeconds_ += seconds;
  ++attemptsTotal_;
}

void RunReport::AddRevive(int level) {
  ++revives_;
  // Keeps the order of first revives, while revives_ counts repeats too: levels 3, 3, 7 give 3
  // revives and the list 3, 7.
  if (std::find(revivedLevels_.begin(), revivedLevels_.end(), level) == revivedLevels_.end())
    revivedLevels_.push_back(level);
}

std::string RunReport::Summary() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "Autoplay summary: %d of %d levels won, %d attempts, hardest level %d (%d attempts), %.1f game s, "
                "%d won at the first try, %d revives",
                won_, won_ + lost_, attemptsTotal_, hardestLevel_, hardestAttempts_, gameSeconds_, firstTryWins_,
                revives_);
  std::string summary = buf;
  // Appended outside the fixed buffer because the list can grow with the run, as in " (levels 3,
  // 7)".
  for (size_t i = 0; i < revivedLevels_.size(); ++i)
    summary += (i == 0 ? " (levels " : ", ") + std::to_string(revivedLevels_[i]) +
               (i + 1 == revivedLevels_.size() ? ")" : "");
  return summary;
}

RunReport::Verdict RunReport::CompareWith(const std::vector<std::string>& recorded) const {
  if (lines_ == recorded) return {true, {"Replay matches the recording: " + std::to_string(lines_.size()) + " levels"}};
  Verdict verdict{false, {"Replay differs from the recording"}};
  // Runs to the longer list, so when one side has an extra line it is shown against "(none)".
  for (size_t i = 0; i < std::max(lines_.size(), recorded.size()); ++i) {
    const std::string a = i < recorded.size() ? recorded[i] : "(none)";
    const std::string b = i < lines_.size() ? lines_[i] : "(none)";
    if (a != b) {
      verdict.text.push_back("  recorded: " + a);
      verdict.text.push_back("  replayed: " + b);
      break;
    }
  }
  return verdict;
}

// The run's account: the summary line counts what a run of levels did (attempts, the hardest
// level, first-try wins, the revived levels once each), and a replay names its first differing line.
#include "app/autoplay/RunReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RunReportTest, TheSummaryCountsAttemptsFirstTryWinsAndRevivedLevelsOnce) {
  RunReport report;
  report.AddAttempt(10.0);
  report.Count("Level 0 ...: won", true, 0, 1, false);
  // Level 1: lost once, then revived twice on the way to a win at the second attempt.
  report.AddAttempt(5.0);
  report.AddAttempt(20.3);
  report.AddRevive(1);
  report.AddRevive(1);
  report.Count("Level 1 ...: won", true, 1, 2, true);
  // Level 2: revived, then lost for good after three attempts.
  report.AddRevive(2);
  for (int i = 0; i < 3; ++i) report.AddAttempt(1.0);
  report.Count("Level 2 ...: lost", false, 2, 3, true);

  EXPECT_EQ(report.Summary(),
            "Autoplay summary: 2 of 3 levels won, 6 attempts, hardest level 2 (3 attempts), 38.3 game s, "
            "1 won at the first try, 3 revives (levels 1, 2)");
  EXPECT_EQ(report.won(), 2);
  EXPECT_NEAR(report.gameSeconds(), 38.3, 1e-9);
  EXPECT_EQ(report.lines().size(), 3u);
}

TEST(RunReportTest, ARunWithoutRevivesNamesNoLevels) {
  RunReport report;
  report.AddAttempt(1.0);
  report.Count("Level 4 ...: won", true, 4, 1, false);
  EXPECT_EQ(report.Summary(),
            "Autoplay summary: 1 of 1 levels won, 1 attempts, hardest level 4 (1 attempts), 1.0 game s, "
            "1 won at the first try, 0 revives");
}

TEST(RunReportTest, AReplayNamesTheFirstLineThatDiffers) {
  struct Case {
    const char* what;
    std::vector<std::string> recorded;
    std::vector<std::string> text;
  };
  const Case cases[] = {
      {"same lines", {"a", "b"}, {"Replay matches the recording: 2 levels"}},
      {"second line differs", {"a", "c"}, {"Replay differs from the recording", "  recorded: c", "  replayed: b"}},
      {"a line more was recorded",
       {"a", "b", "x"},
       {"Replay differs from the recording", "  recorded: x", "  replayed: (none)"}},
      {"a line fewer was recorded",
       {"a"},
       {"Replay differs from the recording", "  recorded: (none)", "  replayed: b"}},
  };
  RunReport report;
  report.Count("a", true, 0, 1, false);
  report.Count("b", true, 1, 1, false);
  for (const Case& c : cases) {
    const RunReport::Verdict verdict = report.CompareWith(c.recorded);
    EXPECT_EQ(verdict.matches, c.text.size() == 1) << c.what;
    EXPECT_EQ(verdict.text, c.text) << c.what;
  }
}

}  // namespace

// The autoplay bot and replays through the real executable: the bot wins the first levels,
// a range ending at the last level ends, a recorded run plays back to the same outcome, and
// bad replays and recordings that cannot be saved are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

#ifndef DG_GAME_EXE
#error "DG_GAME_EXE must name the dragonguard executable"
#endif

namespace {

using dgtest::RunCommand;

std::string Exe() { return DG_GAME_EXE; }

std::string TempFile(const std::string& name) {
  return (std::filesystem::path(testing::TempDir()) / ("dg_autoplay_" + name)).string();
}

int CountLines(const std::string& out, const std::string& fragment) {
  int n = 0;
  for (size_t at = out.find(fragment); at != std::string::npos; at = out.find(fragment, at + 1)) ++n;
  return n;
}

TEST(AutoplayRun, TheBotWinsTheFirstFiveLevels) {
  auto [code, out] = RunCommand(Exe() + " --headless --autoplay --levels 0-4");
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(CountLines(out, ": won,"), 5) << out;
  EXPECT_NE(out.find("Level 0 map 0 road Easy_1: won"), std::string::npos) << out;
  EXPECT_NE(out.find("Autoplay summary: 5 of 5 levels won"), std::string::npos) << out;
}

// A fresh install's first loss shows the gift and revives; the simple players have had it, so
// their losses stand and a seed loses the same way every time.
TEST(AutoplayRun, ANaivePlayersLossIsAFirstTryWithoutARevive) {
  const std::string run = Exe() + " --headless --autoplay --policy naive --seed 4 --levels 38 --measure";
  auto [code, out] = RunCommand(run);
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Measured level 38 map 36: lost, naive seed 4, kind plain, balls 176,"), std::string::npos) << out;
  EXPECT_NE(out.find("closest 0.000, attempt 1, revives 0"), std::string::npos) << out;
  EXPECT_NE(out.find("Autoplay summary: 0 of 1 levels won, 1 attempts"), std::string::npos) << out;
  EXPECT_NE(out.find(", 0 revives"), std::string::npos) << out;
  auto [againCode, again] = RunCommand(run);
  const auto measured = [](const std::string& text) {
    const auto at = text.find("Measured level");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(measured(again), measured(out));
}

// Asked to, the same player takes the gift at that loss and plays on in the same attempt.
TEST(AutoplayRun, ANaivePlayerAskedToBeRevivedTakesTheFirstLosssGift) {
  auto [code,
        out] = RunCommand(Exe() + " --headless --autoplay --policy naive --seed 4 --levels 38 --measure --revives");
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Measured level 38 map 36: "), std::string::npos) << out;
  EXPECT_NE(out.find(", attempt 1, revives 1"), std::string::npos) << out;
  EXPECT_NE(out.find(", 1 revives (levels 38)"), std::string::npos) << out;
}

TEST(AutoplayRun, ARecordedRunReplaysToTheSameOutcome) {
  const std::string file = TempFile("levels.replay");
  std::filesystem::remove(file);
  auto [code, out] = RunCommand(Exe() + " --headless --autoplay --levels 1-2 --record " + file);
  ASSERT_EQ(code, 0) << out;
  ASSERT_TRUE(std::filesystem::exists(file)) << out;
  auto [replayCode, replayOut] = RunCommand(Exe() + " --replay " + file);
  EXPECT_EQ(replayCode, 0) << replayOut;
  EXPECT_NE(replayOut.find("Replay matches the recording: 2 levels"), std::string::npos) << replayOut;
  // The replay prints the very lines of the recording: outcome, balls, taps, game seconds.
  const auto first = out.find("Level 1 ");
  ASSERT_NE(first, std::string::npos);
  const std::string line = out.substr(first, out.find('\n', first) - first);
  EXPECT_NE(replayOut.find(line), std::string::npos) << line << "\n" << replayOut;
}

TEST(AutoplayRun, DamagedOrForeignReplaysAreRefused) {
  const std::string file = TempFile("bad.replay");
  { std::ofstream(file) << "dragonguard-replay 1\nversion 0.0.1\nstart 0\nrange 1 0 0 3\nend 10\n"; }
  auto [code, out] = RunCommand(Exe() + " --replay " + file);
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("Replay refused: recorded with version 0.0.1"), std::string::npos) << out;
  { std::ofstream(file) << "dragonguard-replay 1\nversion 0.3.2\nstart 0\ntap 5 0 0 1 2\ntap nonsense\n"; }
  auto [cut, cutOut] = RunCommand(Exe() + " --replay " + file);
  EXPECT_EQ(cut, 2);
  EXPECT_NE(cutOut.find("Replay refused:"), std::string::npos) << cutOut;
  EXPECT_NE(cutOut.find("line 5"), std::string::npos) << cutOut;
}

TEST(AutoplayRun, TheLastLevelEndsTheRun) {
  // The stored level stops at the last one: a win there must still end the range.
  auto [code, out] = RunCommand("timeout 600 " + Exe() + " --headless --autoplay --attempts 1 --levels 99999");
  EXPECT_NE(code, 124) << "the run did not end\n" << out;
  EXPECT_EQ(CountLines(out, "Level 99999 "), 1) << out;
  EXPECT_NE(out.find("levels won, 1 attempts"), std::string::npos) << out;
}

TEST(AutoplayRun, ARecordingThatCannotBeSavedIsRefusedBeforeTheRun) {
  const std::string file = TempFile("no-such-folder/levels.replay");
  auto [code, out] = RunCommand(Exe() + " --headless --autoplay --levels 0-3 --record " + file);
  EXPECT_EQ(code, 2) << out;
  EXPECT_NE(out.find("Cannot record: cannot write " + file + ".part"), std::string::npos) << out;
  EXPECT_EQ(out.find("Level 0 "), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST(AutoplayRun, OptionsAreChecked) {
  auto [code, out] = RunCommand(Exe() + " --headless --autoplay --levels 5-2");
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("--levels"), std::string::npos) << out;
  for (const char* args : {" --headless --monkey 3", " --headless --autoplay --monkey 3 --record x.replay",
                           " --headless --autoplay --monkey -1"}) {
    auto [refused, why] = RunCommand(Exe() + args);
    EXPECT_NE(refused, 0) << args;
    EXPECT_NE(why.find("--monkey"), std::string::npos) << args << "\n" << why;
  }
}

TEST(AutoplayRun, TheMonkeyPrintsALinePerLevelAndASummary) {
  auto [code, out] = RunCommand(Exe() + " --headless --autoplay --monkey 1 --levels 0-0");
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Monkey level 0: "), std::string::npos) << out;
  EXPECT_NE(out.find("Monkey summary: seed 1, levels 0-0, 1 visited"), std::string::npos) << out;
  EXPECT_NE(out.find("0 invariant failures"), std::string::npos) << out;
}

}  // namespace

// The executable's headless run: start-up log and exit code.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunCommand.h"

#ifndef DG_GAME_EXE
#error "DG_GAME_EXE must name the dragonguard executable"
#endif

using dgtest::RunCommand;

TEST(HeadlessRun, PrintsStartUpLogAndExits) {
  auto dir = testing::TempDir() + "dg_headless_run";
  auto [code, out] = RunCommand(std::string(DG_GAME_EXE) + " --headless --frames 3 --data-dir " + dir);
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("[message]  Launch Awake Begin......"), std::string::npos) << out;
  EXPECT_NE(out.find("[message]  VaVavazEvav Version:0.3.2"), std::string::npos) << out;
}

TEST(HeadlessRun, AnswersVersionAndRefusesBadArguments) {
  auto [code, out] = RunCommand(std::string(DG_GAME_EXE) + " --version");
  EXPECT_EQ(code, 0);
  std::smatch m;
  // regex_match must cover the whole output, final newline included. Group 1 is the twelve-digit
  // commit and stays unmatched when the bracketed part is absent.
  ASSERT_TRUE(std::regex_match(out, m, std::regex(R"(dragonguard 0\.3\.2(?: \(commit ([0-9a-f]{12})(-dirty)?\))?\n)")))
      << out;
  // The commit named is one of the checkout's (a build from git always names one).
  auto [isGit, top] = RunCommand("git -C " DG_SOURCE_DIR " rev-parse --git-dir");
  // The git command exits with 0 only inside a repository, so a commit must be named there and
  // must be absent elsewhere.
  EXPECT_EQ(isGit == 0, m[1].matched) << out;
  if (m[1].matched) {
    // `cat-file -e` only tests that the object exists, and `^{commit}` also requires it to be a
    // commit.
    EXPECT_EQ(RunCommand("git -C " DG_SOURCE_DIR " cat-file -e " + m[1].str() + "^{commit}").first, 0);
  }
  auto [badCode, badOut] = RunCommand(std::string(DG_GAME_EXE) + " --frames lots");
  // The exact exit code is left open; the message has to name the option at fault.
  EXPECT_NE(badCode, 0);
  EXPECT_NE(badOut.find("--frames"), std::string::npos);
}

// The bot's and replays' options: level ranges the game can finish, and speeds a frame can
// keep; anything else is refused with the option's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

struct Parsed {
  Options options;
  std::string err;
};

// Runs ParseOptions as if from a command line and returns the options with the error text.
// Standard output is captured too, but dropped.
Parsed Parse(std::vector<std::string> args) {
  // The program name goes in before the pointers are gathered, because inserting moves the strings
  // and would leave earlier pointers dangling.
  args.insert(args.begin(), "dragonguard");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Parsed p{ParseOptions(static_cast<int>(argv.size()), argv.data()), {}};
  testing::internal::GetCapturedStdout();
  p.err = testing::internal::GetCapturedStderr();
  return p;
}

TEST(PlayOptionsTest, OutOfRangeAndNonFiniteValuesAreRefused) {
  // Each list must end with the option at fault followed by its value, since the loop looks for
  // the second to last word in the message. Several values sit just past a limit: 0.00009 under
  // 0.0001, 1001 over 1000, 100000 over 99999. The level 99999999999 does not even fit a 32-bit
  // int.
  const std::vector<std::vector<std::string>> bad = {
      {"--headless", "--speed", "nan"},
      {"--headless", "--speed", "inf"},
      {"--headless", "--speed", "-inf"},
      {"--headless", "--speed", "1e-30"},
      {"--headless", "--speed", "0.00009"},
      {"--headless", "--speed", "-1"},
      {"--headless", "--speed", "1001"},
      {"--headless", "--autoplay", "--levels", "100000"},
      {"--headless", "--autoplay", "--levels", "99999-100000"},
      {"--headless", "--autoplay", "--levels", "0-99999999999"},
      {"--headless", "--autoplay", "--levels", "0-"},
      {"--headless", "--autoplay", "--levels", "1-2-3"},
      {"--headless", "--level", "100000"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[args.size() - 2] + " " + args.back());
    Parsed p = Parse(args);
    EXPECT_TRUE(p.options.exitNow);
    EXPECT_NE(p.options.exitCode, 0);
    EXPECT_NE(p.err.find(args[args.size() - 2]), std::string::npos) << p.err;
  }
}

TEST(PlayOptionsTest, TheEndsOfTheRangesAreAccepted) {
  struct Case {
    std::vector<std::string> args;
    float speed;
    int from, to;
  };
  // Speed 0 is accepted although it lies below the smallest positive speed, 0.0001. A single level
  // number sets both ends of the range, so "99999" gives 99999 to 99999.
  const Case cases[] = {
      {{"--headless", "--speed", "0"}, 0.0f, 0, 0},
      {{"--headless", "--speed", "0.0001"}, 0.0001f, 0, 0},
      {{"--headless", "--speed", "1000"}, 1000.0f, 0, 0},
      {{"--headless", "--autoplay", "--levels", "99999"}, 0.0f, 99999, 99999},
      {{"--headless", "--autoplay", "--levels", "0-99999"}, 0.0f, 0, 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Parsed p = Parse(c.args);
    ASSERT_FALSE(p.options.exitNow) << p.err;
    EXPECT_FLOAT_EQ(p.options.play.speed, c.speed);
    EXPECT_EQ(p.options.play.levelFrom, c.from);
    EXPECT_EQ(p.options.play.levelTo, c.to);
  }
  // The single start level has the same upper end as the ranges.
  EXPECT_EQ(Parse({"--headless", "--level", "99999"}).options.level, 99999);
}

TEST(PlayOptionsTest, PlayerModelsAreChosenByNameAndPlayEachLevelOnce) {
  struct Bad {
    std::vector<std::string> args;
    // Kept apart from the arguments because the refused option is not always the last one, as with
    // `--seed 3`.
    const char* option;  // named in the message
  };
  // A policy needs `--autoplay` and cannot be joined with `--monkey`. `--seed` is refused for the
  // expert, whether named or taken by default, and `--record` is refused with the naive policy.
  // `--revives` alone fails but passes below with the casual policy.
  const Bad bad[] = {
      {{"--headless", "--autoplay", "--policy", "clever"}, "--policy"},
      {{"--headless", "--policy", "naive"}, "--policy"},
      {{"--headless", "--autoplay", "--monkey", "3", "--policy", "casual"}, "--policy"},
      {{"--headless", "--autoplay", "--seed", "3"}, "--seed"},
      {{"--headless", "--autoplay", "--policy", "expert", "--seed", "3"}, "--seed"},
      {{"--headless", "--autoplay", "--policy", "naive", "--record", "run.replay"}, "--record"},
      {{"--headless", "--measure"}, "--measure"},
      {{"--headless", "--autoplay", "--revives"}, "--revives"},
  };
  for (const Bad& c : bad) {
    SCOPED_TRACE(c.option);
    Parsed p = Parse(c.args);
    EXPECT_TRUE(p.options.exitNow);
    EXPECT_NE(p.options.exitCode, 0);
    EXPECT_NE(p.err.find(c.option), std::string::npos) << p.err;
  }
  struct Good {
    std::vector<std::string> args;
    PlayerPolicy policy;
    uint32_t seed;
    int attempts;
    bool revives;
  };
  // The defaults depend on the policy: the expert gets 4 attempts at a level, the casual player 1.
  // The seed is 1 unless given, and the naive row shows that both can be overridden.
  const Good good[] = {
      {{"--headless", "--autoplay"}, PlayerPolicy::Expert, 1, 4, false},
      {{"--headless", "--autoplay", "--policy", "casual"}, PlayerPolicy::Casual, 1, 1, false},
      {{"--headless", "--autoplay", "--policy", "naive", "--seed", "9", "--attempts", "3"},
       PlayerPolicy::Naive,
       9,
       3,
       false},
      {{"--headless", "--autoplay", "--policy", "casual", "--revives"}, PlayerPolicy::Casual, 1, 1, true},
  };
  for (const Good& c : good) {
    // The argument counts 2, 4, 8 and 5 all differ, so the number is enough to tell which row
    // failed.
    SCOPED_TRACE(c.args.size());
    Parsed p = Parse(c.args);
    ASSERT_FALSE(p.options.exitNow) << p.err;
    EXPECT_EQ(p.options.play.policy, c.policy);
    EXPECT_EQ(p.options.play.seed, c.seed);
    EXPECT_EQ(p.options.play.attempts, c.attempts);
    EXPECT_EQ(p.options.play.revives, c.revives);
  }
}

}  // namespace

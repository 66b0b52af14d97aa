// The window options of the command line: sizes, the screenshot and what cannot go together.
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace {

// ParseOptions wants a mutable argv, so the pointers lead into `args`, which must not change once
// they are taken. Both output streams are captured and thrown away to keep the test log quiet.
Options ParseWindowArgs(std::vector<std::string> args) {
  args.insert(args.begin(), "dragonguard");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Options o = ParseOptions(static_cast<int>(argv.size()), argv.data());
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return o;
}

TEST(WindowOptionsTest, SizesAndScreenshots) {
  // With no arguments argv holds only the program name, so these are the defaults.
  Options plain = ParseWindowArgs({});
  EXPECT_FALSE(plain.exitNow);
  EXPECT_EQ(plain.windowWidth, 540);
  EXPECT_EQ(plain.windowHeight, 960);
  EXPECT_FALSE(plain.screenshot);

  Options sized = ParseWindowArgs({"--window", "720x1280", "--screenshot", "out.png", "--frames", "5"});
  EXPECT_FALSE(sized.exitNow);
  EXPECT_EQ(sized.windowWidth, 720);
  EXPECT_EQ(sized.windowHeight, 1280);
  EXPECT_EQ(sized.screenshot->string(), "out.png");
  EXPECT_EQ(sized.frames, 5);

  // The first element spells out its type so that the plain braced lists after it can convert to
  // it. The sizes fail for a missing height, an empty height, a window too small and a third
  // number; the last row asks for a picture from a headless run.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--window", "720"},
                                       {"--window", "720x"},
                                       {"--window", "10x10"},
                                       {"--window", "720x1280x3"},
                                       {"--headless", "--screenshot", "a.png"}}) {
    SCOPED_TRACE(bad.back());
    Options o = ParseWindowArgs(bad);
    EXPECT_TRUE(o.exitNow);
    EXPECT_NE(o.exitCode, 0);
  }
}

}  // namespace

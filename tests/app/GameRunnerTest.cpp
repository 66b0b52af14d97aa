// The game loop on the headless backend: frame limits, frame times, screenshots, stopping.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/GameRunner.h"
#include "engine/backend/NullBackend.h"
#include "engine/core/Application.h"
#include "support/GameTest.h"

namespace {

// Records what the loop asked of it; can refuse to open or close after some frames.
class ProbeBackend : public dg::NullBackend {
 public:
  using NullBackend::NullBackend;
  // The config is kept even when the open is refused, so an empty `opened` means the runner never
  // got as far as asking.
  bool Open(const dg::WindowConfig& config) override {
    opened = config;
    return openOk;
  }
  // False tells the loop that the window was closed. With closeAfter 2 the first false comes when
  // framesBegun() is 3, and the clock is then expected to have counted only 2 frames.
  bool PumpEvents(dg::Engine&) override { return closeAfter < 0 || framesBegun() <= closeAfter; }
  // No file is written. The frame number is noted and success reported, so a screenshot run can
  // return 0 here.
  bool SaveScreenshot(const std::filesystem::path&) override {
    screenshotFrames.push_back(framesBegun());
    return true;
  }
  // Turning on `windowed` sends a run down the path of a real window without one being created.
  bool headless() const override { return !windowed; }

  bool openOk = true;
  bool windowed = false;
  // A negative value means the window is never closed.
  int closeAfter = -1;
  std::optional<dg::WindowConfig> opened;
  std::vector<int> screenshotFrames;
};

class GameRunnerTest : public dgtest::GameTest {
 protected:
  // The stop request is static and outlives a runner. Left set by one test, it would end the next
  // test's Run before its first frame.
  ~GameRunnerTest() override { GameRunner::ClearStop(); }
  GameRunner runner;
};

TEST_F(GameRunnerTest, FramesOptionStepsExactlyThatManyFixedFrames) {
  ProbeBackend backend;
  Options options;
  options.headless = true;
  options.frames = 7;
  EXPECT_EQ(runner.Run(backend, options), 0);
  EXPECT_EQ(backend.framesBegun(), 7);
  EXPECT_EQ(backend.framesDrawn(), 7);
  EXPECT_EQ(backend.framesPresented(), 7);
  EXPECT_EQ(engine().clock().frameCount(), 7);
  // Seven steps of 1/60 s make about 0.1167 s, whatever the real time taken.
  EXPECT_NEAR(engine().clock().time(), 7.0 / 60.0, 1e-5);
  ASSERT_TRUE(backend.opened.has_value());
  EXPECT_EQ(backend.opened->width, 540);
  EXPECT_EQ(backend.opened->height, 960);
}

TEST_F(GameRunnerTest, StartUpWorkWaitsForTheFirstPresentedFrameAndRunsOnce) {
  ProbeBackend backend;
  Options options;
  options.headless = true;
  options.frames = 4;
  std::vector<int> presentedAtCall;
  // The lambda notes how many frames were presented when it ran. A single entry of 1 proves both
  // the moment and that it ran once.
  EXPECT_EQ(runner.Run(backend, options, [&] { presentedAtCall.push_back(backend.framesPresented()); }), 0);
  EXPECT_EQ(presentedAtCall, std::vector<int>{1});
}

TEST_F(GameRunnerTest, StartUpWorkIsSkippedWhenTheRunEndsWithItsFirstFrame) {
  ProbeBackend backend;
  Options options;
  options.headless = true;
  options.frames = 1;
  int calls = 0;
  // With a limit of one frame the run is over as soon as that frame is presented, so the callback
  // has no later point at which to run.
  EXPECT_EQ(runner.Run(backend, options, [&] { ++calls; }), 0);
  EXPECT_EQ(backend.framesPresented(), 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(GameRunnerTest, SlowFramesAreClampedToTheLongestStep) {
  // Three frames of 0.5 s would add up to 1.5 s; the clock must show only three times kMaxDelta.
  ProbeBackend backend(0.5f);
  backend.windowed = true;
  Options options;
  options.frames = 3;
  runner.Run(backend, options);
  EXPECT_NEAR(engine().clock().time(), 3 * GameRunner::kMaxDelta, 1e-5);
}

TEST_F(GameRunnerTest, FrameDeltaClampsMeasuredTimeAndFixesScreenshots) {
  struct Case {
    float measured;
    bool screenshot;
    float expected;
  };
  // Measured time is held between 0 and kMaxDelta, so a negative reading gives 0. For a screenshot
  // the measurement is ignored, whether it is longer or shorter than the fixed step.
  const Case cases[] = {
      {0.010f, false, 0.010f},
      {0.5f, false, GameRunner::kMaxDelta},
      {-1.0f, false, 0.0f},
      {0.5f, true, GameRunner::kFixedDelta},
      {0.001f, true, GameRunner::kFixedDelta},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(GameRunner::FrameDelta(c.measured, c.screenshot), c.expected) << c.measured << " " << c.screenshot;
}

TEST_F(GameRunnerTest, ScreenshotIsSavedOnTheLastOfItsFixedFrames) {
  // The slow 0.5 s frames must leave no trace in the clock below, because a screenshot run uses
  // kFixedDelta.
  ProbeBackend backend(0.5f);
  backend.windowed = true;
  Options options;
  options.screenshot = "shot.png";
  EXPECT_EQ(runner.Run(backend, options), 0);
  EXPECT_EQ(backend.framesBegun(), GameRunner::kDefaultScreenshotFrames);
  // The braces make a vector with one element of that value. Parentheses would make that many
  // zeros.
  EXPECT_EQ(backend.screenshotFrames, std::vector<int>{GameRunner::kDefaultScreenshotFrames});
  EXPECT_NEAR(engine().clock().time(), GameRunner::kDefaultScreenshotFrames * GameRunner::kFixedDelta, 1e-4);
  EXPECT_FALSE(backend.opened->vsync);

  ProbeBackend second;
  second.windowed = true;
  // An explicit frame count replaces the default one, and the picture moves to the new last frame,
  // 4.
  options.frames = 4;
  runner.Run(second, options);
  EXPECT_EQ(second.screenshotFrames, std::vector<int>{4});
}

TEST_F(GameRunnerTest, ScreenshotOfNoFramesIsRefused) {
  ProbeBackend backend;
  Options options;
  options.screenshot = "shot.png";
  options.frames = 0;
  EXPECT_EQ(runner.Run(backend, options), 1);
  EXPECT_TRUE(log.Contains("--screenshot needs at least one frame"));
  // The options are checked before the backend is touched, so no window flashes up for a refused
  // run.
  EXPECT_FALSE(backend.opened.has_value());
}

TEST_F(GameRunnerTest, HeadlessScreenshotFailsTheRun) {
  // The plain NullBackend is needed here, since ProbeBackend reports every screenshot as saved and
  // would hide the failure.
  dg::NullBackend backend;
  Options options;
  options.screenshot = "shot.png";
  options.frames = 2;
  EXPECT_EQ(runner.Run(backend, options), 1);
  EXPECT_TRUE(log.Contains("A headless run draws nothing"));
}

TEST_F(GameRunnerTest, ClosingTheWindowOrAStopRequestEndsTheLoop) {
  ProbeBackend closing;
  closing.closeAfter = 2;
  Options options;
  // The limit is far above the two frames expected, so it cannot be what ends the loop.
  options.frames = 100;
  EXPECT_EQ(runner.Run(closing, options), 0);
  EXPECT_EQ(engine().clock().frameCount(), 2);

  ProbeBackend stopped;
  // The request comes before Run, which must honour it rather than reset it on entry. No frame is
  // begun, yet the result is still 0.
  GameRunner::RequestStop();
  EXPECT_EQ(runner.Run(stopped, options), 0);
  EXPECT_EQ(stopped.framesBegun(), 0);
}

TEST_F(GameRunnerTest, BackendThatCannotOpenFailsTheRun) {
  ProbeBackend backend;
  backend.openOk = false;
  Options options;
  options.frames = 3;
  EXPECT_EQ(runner.Run(backend, options), 1);
  EXPECT_EQ(backend.framesBegun(), 0);
}

TEST_F(GameRunnerTest, FramePeriodFollowsTheKindOfRun) {
  Options open;
  Options limited;
  limited.frames = 10;
  Options shot;
  shot.screenshot = "x.png";
  // An unlimited headless run is still paced, at the fixed step. A headless run with a frame
  // limit, and any screenshot run, has no period and goes as fast as it can, even when a cap of 30
  // is passed.
  EXPECT_EQ(GameRunner::FramePeriod(open, true, 0), std::optional<double>(GameRunner::kFixedDelta));
  EXPECT_EQ(GameRunner::FramePeriod(limited, true, 30), std::nullopt);
  EXPECT_EQ(GameRunner::FramePeriod(shot, false, 30), std::nullopt);
  EXPECT_DOUBLE_EQ(*GameRunner::FramePeriod(open, false, 30), 1.0 / 30);
  EXPECT_DOUBLE_EQ(*GameRunner::FramePeriod(limited, false, 60), 1.0 / 60);
  // A cap of 0 selects kDefaultFrameCap, which also keeps the division away from zero.
  EXPECT_DOUBLE_EQ(*GameRunner::FramePeriod(open, false, 0), 1.0 / GameRunner::kDefaultFrameCap);
}

}  // namespace

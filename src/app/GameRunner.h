// Boots the game (asset root, data folder, start-up object) and runs its frames on a backend.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/Options.h"

namespace dg {
class Backend;
}

class GameRunner {
 public:
  static constexpr float kFixedDelta = 1.0f / 60.0f;
  static constexpr float kMaxDelta = 1.0f / 20.0f;
  // Where vsync is not honoured and no target frame rate is set, the windowed loop keeps to
  // at most this many frames a second instead of spinning.
  static constexpr int kDefaultFrameCap = 120;
  static constexpr int kExitNoDisplay = 2;
  // The store could not be written at quit; the progress waits in its recovery file.
  static constexpr int kExitNotSaved = 3;
  static constexpr int kDefaultScreenshotFrames = 60;

  // Resolves folders and creates the start-up object; false with a logged error on failure.
  bool Boot(const Options& options, const std::filesystem::path& executable);
  // Opens the backend and runs frames until the frame limit (--frames, or the screenshot's
  // frame count), a stop request or the window closing; saves the screenshot on its frame.
  // `afterFirstFrame` runs once the first frame is on screen (slow start-up work that the
  // first frame need not wait for), unless the run ends with that frame. Returns the exit code.
  int Run(dg::Backend& backend, const Options& options, const std::function<void()>& afterFirstFrame = {});
  // Run in steps, for a platform that owns the loop (a browser calls Frame once per display
  // frame): Start opens the backend (false with `code` set), Frame runs one frame and is false
  // once the run is over; then exitCode() is Run's result. `options` must outlive the run.
  bool Start(dg::Backend& backend, const Options& options, const std::function<void()>& afterFirstFrame, int& code);
  bool Frame();
  int exitCode() const { return loop_.code; }
  // Frames wait for their period (false where the platform paces them).
  void SetPaced(bool paced) { loop_.paced = paced; }
  // Ends the run: quit hooks (which flush the store), then what the store could not take in
  // time goes to its recovery file. 0, or kExitNotSaved (or 1 when even that failed).
  int Shutdown();

  // The time one frame steps: fixed for screenshots, the bot and recordings (reproducible), else the
  // backend's frame time clamped so that a stall (a dragged window, a breakpoint) does not
  // make objects jump.
  static float FrameDelta(float backendFrameTime, bool fixed);
  // How long a frame lasts at least in real time, or nullopt to run as fast as it can: an
  // open-ended headless run keeps real time, a window keeps to the target frame rate; runs
  // with a frame limit, and screenshots, do not wait.
  static std::optional<double> FramePeriod(const Options& options, bool headless, int targetFrameRate);

  // Asks the loop to stop at the end of the current frame (safe from a signal handler).
  static void RequestStop();
  static bool stopRequested();
  // Lets a new run start after a stop request (tests run several).
  static void ClearStop();

 private:
  struct Loop {
    dg::Backend* backend = nullptr;
    const Options* options = nullptr;
    std::function<void()> afterFirstFrame;
    bool limited = false;
    int limit = 0;
    bool fixed = false;
    int steps = 1;
    int frame = 0;
    int code = 0;
    bool paced = true;
    std::chrono::steady_clock::time_point next;
  };
  // The frame limit is reached or a stop was asked for.
  bool Over() const;
  Loop loop_;
};

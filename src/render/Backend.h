// The desktop backend: an SDL2 window with an OpenGL 3.3 core context, the scene and UI
// drawn from the engine's render lists, and SDL input turned into engine events.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/math/Vector2.h"

namespace dg::render {

using WindowConfig = dg::WindowConfig;

// Time spent on one frame: our CPU work (layout, culling the lists, building instances and
// vertices), the GL calls that submit it, and waiting for the GL to finish (only measured when
// asked, since waiting stalls the pipeline).
struct FrameTiming {
  double cpuMs = 0;
  double submitMs = 0;
  double finishMs = 0;
  double glMs() const { return submitMs + finishMs; }
  int drawCalls = 0;
};

class Backend : public dg::Backend {
 public:
  Backend();
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Why no window can be opened here (no display, SDL video failing), or nullopt.
  static std::optional<std::string> DisplayProblem();

  // Opens the window and GL context and loads the font; false with a logged error.
  bool Open(const WindowConfig& config) override;
  // The measured time since the previous frame began.
  float BeginFrame() override;
  // Hands queued SDL events to the engine (pointer, wheel, back key, focus, resize,
  // fullscreen keys). False once the window was closed.
  bool PumpEvents(Engine& engine) override;
  // Draws the engine's cameras and UI. With `waitForGl` the GL work is finished before it
  // returns, so that `timing().finishMs` is meaningful.
  void DrawFrame(Engine& engine, bool waitForGl = false);
  void EndFrame(Engine& engine) override { DrawFrame(engine); }
  void Present() override;
  // Writes the last drawn frame as a PNG; false with a logged error.
  bool SaveScreenshot(const std::filesystem::path& file) override;
  bool headless() const override { return false; }

  Vector2 drawableSize() const;
  // The pixels the 3D scene is drawn at: the drawable's, or fewer on a very large window.
  Vector2 sceneSize() const;
  const FrameTiming& timing() const { return timing_; }
  // Samples per pixel to ask for at the next Open (0: none); a driver without them gets a
  // window without multisampling. After Open, what the window has.
  void RequestMultisamples(int samples) { requestedSamples_ = samples; }
  int multisamples() const;
  void ToggleFullscreen(Engine& engine);
  // Whether GL_RENDERER names a rasteriser that runs on the CPU.
  static bool IsSoftwareRenderer(const std::string& renderer);

 private:
  // The window and its GL context with the attributes set now; false (and nothing left open)
  // when either cannot be made, logged as an error unless another try follows.
  bool OpenWindow(const WindowConfig& config, bool mayRetry);
  void CloseWindow();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  int requestedSamples_ = 4;
  FrameTiming timing_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace dg::render

// What the game loop needs from a platform: a window, the frame's time and input, drawing the
// engine's render lists, presenting and saving a frame. A headless run uses NullBackend.
#pragma once

#include <filesystem>
#include <string>

namespace dg {

class Engine;

struct WindowConfig {
  int width = 540;  // window size in screen points
  int height = 960;
  bool vsync = true;
  std::string title = "Dragonguard";
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the window (if the backend has one); false with a logged error.
  virtual bool Open(const WindowConfig& config) = 0;
  // Starts a frame and returns the seconds since the previous one began (a first frame gets
  // a nominal frame). The caller decides whether to clamp or replace it.
  virtual float BeginFrame() = 0;
  // Hands the queued input to the engine; false once the user asked to close.
  virtual bool PumpEvents(Engine& engine) = 0;
  // Draws the engine's render lists.
  virtual void EndFrame(Engine& engine) = 0;
  virtual void Present() = 0;
  // Writes the last drawn frame as a PNG; false with a logged error.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // True when frames are not shown anywhere (no vsync, no display to keep pace with).
  virtual bool headless() const = 0;
};

}  // namespace dg

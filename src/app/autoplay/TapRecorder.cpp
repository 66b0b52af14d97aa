// Records the run for --record and saves it when the run ends or the game quits.
#include "app/autoplay/TapRecorder.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"

// Collects a run in one ReplayFile and saves it at the end. Begin fills in the starting values,
// Add appends taps as they come, and Write adds the lines and end frame before handing the record
// to ReplayFile::Write. Begin does not clear taps, so a recorder serves one run.
void TapRecorder::Begin(const AutoplayOptions& options, int startLevel, float screenWidth, float screenHeight) {
  record_.version = dg::Application::version();
  record_.startLevel = startLevel;
  record_.ranged = options.levelsGiven;
  record_.levelFrom = options.levelFrom;
  record_.levelTo = options.levelTo;
  record_.attempts = options.attempts;
  record_.screenWidth = screenWidth;
  record_.screenHeight = screenHeight;
}

bool TapRecorder::Write(const std::filesystem::path& path, const std::vector<std::string>& lines, int64_t endFrame) {
  // Set before the attempt, so written() is true after a failed save as well.
  written_ = true;
  record_.lines = lines;
  record_.endFrame = endFrame;
  std::string error;
  if (!record_.Write(path, error)) {
    dg::Log::Error("Cannot save the recording: " + error);
    return false;
  }
  dg::Log::Message("Recording saved: " + path.string());
  return true;
}

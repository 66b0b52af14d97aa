// Counting headless frames and refusing screenshots, since nothing is drawn.
#include "engine/backend/NullBackend.h"

#include "engine/log/Log.h"

namespace dg {

float NullBackend::BeginFrame() {
  ++framesBegun_;
  return frameTime_;
}

bool NullBackend::SaveScreenshot(const std::filesystem::path& file) {
  Log::Error("A headless run draws nothing; no screenshot for " + file.string());
  return false;
}

}  // namespace dg

// The `--version` line from the application's version and the build's commit.
#include "app/BuildCommit.h"
#include "engine/core/Application.h"

std::string VersionText() {
  std::string text = "dragonguard " + dg::Application::version();
  if (auto commit = BuildCommit(); !commit.empty()) text += " (commit " + std::string(commit) + ")";
  return text;
}

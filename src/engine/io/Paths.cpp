// Choosing the data folder (given, XDG, home) and finding the asset folder from the executable.
#include "engine/io/Paths.h"

#include <cstdlib>

namespace dg::Paths {

// Both lookups try candidates in a fixed order and return the first that fits, with an explicit
// override returned unchecked; only the asset lookup probes the disk, by looking for a refdata
// folder.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override) {
  if (override) return *override;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dragonguard";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/dragonguard";
}

std::filesystem::path ResolveAssetRoot(const std::optional<std::filesystem::path>& override,
                                       const std::filesystem::path& executable, const std::filesystem::path& fallback) {
  if (override) return *override;
  // With an error code passed in, is_directory answers false for an unreadable path instead of
  // throwing, so the search moves on.
  std::error_code ec;
  // Installed: <prefix>/games/dragonguard (or bin/) beside <prefix>/share/dragonguard.
  auto installed = executable.parent_path().parent_path() / "share" / "dragonguard";
  if (std::filesystem::is_directory(installed / "refdata", ec)) return installed;
  for (auto dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets" / "refdata", ec)) return dir / "assets";
    // A root folder is its own parent, so without this break the loop would never end there; a
    // relative path ends by becoming empty.
    if (dir == dir.parent_path()) break;
  }
  return fallback;
}

}  // namespace dg::Paths

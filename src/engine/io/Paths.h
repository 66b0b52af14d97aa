// Where the game keeps its data and finds its assets.
#pragma once

#include <filesystem>
#include <optional>

namespace dg::Paths {

// `--data-dir` if given, else $XDG_DATA_HOME/dragonguard, else ~/.local/share/dragonguard.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override);
// `--assets` if given, else the installed `<prefix>/share/dragonguard` of an executable in
// `<prefix>/games` or `<prefix>/bin`, else an `assets` folder next to the executable or one of
// its parents, else `fallback` (the source tree's assets at build time).
std::filesystem::path ResolveAssetRoot(const std::optional<std::filesystem::path>& override,
                                       const std::filesystem::path& executable, const std::filesystem::path& fallback);

}  // namespace dg::Paths

// Where the game looks for its assets: the override, the installed prefix, the build's parents.
#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "support/TempDir.h"

namespace {

TEST(AssetRootTest, EachLayoutFindsItsOwnAssets) {
  dgtest::TempDir dir;
  const auto& top = dir.path();
  dir.Write("prefix/share/dragonguard/refdata/sign.txt", "");
  dir.Write("prefix/games/dragonguard", "");
  // An installed prefix inside a source checkout still uses its own share folder.
  dir.Write("assets/refdata/sign.txt", "");
  dir.Write("build/src/app/dragonguard", "");
  dir.Write("elsewhere/bin/dragonguard", "");
  struct Case {
    const char* what;
    std::optional<std::filesystem::path> override;
    std::filesystem::path executable;
    std::filesystem::path expected;
  } cases[] = {
      {"installed", std::nullopt, top / "prefix/games/dragonguard", top / "prefix/share/dragonguard"},
      {"build folder", std::nullopt, top / "build/src/app/dragonguard", top / "assets"},
      {"--assets wins", top / "mine", top / "prefix/games/dragonguard", top / "mine"},
      {"nothing found", std::nullopt, "/nonexistent/bin/dragonguard", "/fallback"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dg::Paths::ResolveAssetRoot(c.override, c.executable, "/fallback"), c.expected) << c.what;
}

}  // namespace

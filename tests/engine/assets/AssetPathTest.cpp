// Asset paths stay inside the asset root, and only regular files are read.
#include <sys/stat.h>

#include "engine/assets/AssetDb.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using AssetPathTest = dgtest::EngineTest;

// Checks the two guards in front of reading an asset: the path must stay under the root, and the
// file it names must be a regular one. Each refusal gives an empty result and a logged error, and
// the log is cleared before every case so that an earlier error cannot satisfy a later check.
TEST_F(AssetPathTest, PathsThatLeaveTheRootAreRefused) {
  for (const char* bad : {"", "/etc/passwd", "../secret", "refdata/../../secret", "C:/game", "ui\\Win_X", "a/.."}) {
    log.Clear();
    EXPECT_FALSE(dg::AssetDb::IsSafePath(bad)) << bad;
    EXPECT_FALSE(dg::AssetDb::LoadText(bad).has_value()) << bad;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Asset path refused")) << bad;
  }
  // "a..b/c" is allowed because its dots are part of a longer name, not a whole ".." segment.
  for (const char* good : {"refdata/sign", "Model/Box/box_red", "ui/Win_TbMsgTipWindow", "a..b/c"})
    EXPECT_TRUE(dg::AssetDb::IsSafePath(good)) << good;
  EXPECT_TRUE(dg::AssetDb::LoadText("refdata/sign").has_value());
}

TEST_F(AssetPathTest, APipeOrDeviceUnderAnAssetNameIsSaidAndNotRead) {
  dgtest::TempDir root;
  dg::AssetDb::SetRoot(root.path());
  std::filesystem::create_directories(root.path() / "refdata");
  // Opening a pipe that has no writer blocks, and /dev/zero never ends, so reading either would
  // hang the test. The second is reached through a symlink, so the check must look at the link's
  // target.
  ASSERT_EQ(mkfifo((root.path() / "refdata/sign.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", root.path() / "refdata/collect.txt");
  for (const char* name : {"refdata/sign", "refdata/collect"}) {
    log.Clear();
    EXPECT_FALSE(dg::AssetDb::LoadText(name).has_value()) << name;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Asset is not a regular file and is not read")) << name;
  }
}

}  // namespace

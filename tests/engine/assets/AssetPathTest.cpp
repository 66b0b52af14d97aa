// Asset paths stay inside the asset root.
#include "engine/assets/AssetDb.h"
#include "support/EngineTest.h"

namespace {

using AssetPathTest = dgtest::EngineTest;

TEST_F(AssetPathTest, PathsThatLeaveTheRootAreRefused) {
  for (const char* bad : {"", "/etc/passwd", "../secret", "refdata/../../secret", "C:/game", "ui\\Win_X", "a/.."}) {
    log.Clear();
    EXPECT_FALSE(dg::AssetDb::IsSafePath(bad)) << bad;
    EXPECT_FALSE(dg::AssetDb::LoadText(bad).has_value()) << bad;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Asset path refused")) << bad;
  }
  for (const char* good : {"refdata/sign", "Model/Box/box_red", "ui/Win_TbMsgTipWindow", "a..b/c"})
    EXPECT_TRUE(dg::AssetDb::IsSafePath(good)) << good;
  EXPECT_TRUE(dg::AssetDb::LoadText("refdata/sign").has_value());
}

}  // namespace

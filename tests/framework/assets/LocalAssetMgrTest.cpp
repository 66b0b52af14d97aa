// Asset kinds resolve under their prefixes; missing assets log their path.
#include "framework/assets/LocalAssetMgr.h"

#include "engine/assets/AssetDb.h"
#include "engine/assets/Prefab.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// A PNG header of 3 x 2 pixels (the rest of the file does not matter for sizes).
constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0,   3,    0,    0,    0,    2, 8, 6, 0,  0,   0};

// A temporary directory is filled with one small file or more per asset kind and made the asset
// root, so the manager's loads run against real files. Callers pass bare names, and the manager
// adds folder, prefix and extension.
class LocalAssetMgrTest : public dgtest::GameTest {
 protected:
  LocalAssetMgrTest() {
    dir.Write("refdata/sign.txt", "table");
    dir.Write("Refjson/LevelMap_0.txt", "{}");
    dir.Write("ui/Win_TbMsgTipWindow.json", R"({"name":"Win_TbMsgTipWindow"})");
    dir.Write("ui/Mask.json", R"({"name":"Mask"})");
    dir.Write("Sound/click.ogg", "ogg");
    // The length is passed explicitly because the header contains zero bytes; a plain C string
    // would end after the eight signature bytes.
    dir.Write("Atlas/Common/btn_close.png", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    dir.Write("Atlas/Common/broken.png", "not a png");
    dg::AssetDb::SetRoot(dir.path());
  }
  dgtest::TempDir dir;
  LocalAssetMgr& mgr = LocalAssetMgr::Instance();
};

TEST_F(LocalAssetMgrTest, EachKindResolvesUnderItsPrefix) {
  std::string got;
  // The text is checked right after the call, so the callback has to run before Load_RefData
  // returns.
  mgr.Load_RefData("sign", [&](const std::string& t) { got = t; });
  EXPECT_EQ(got, "table");
  EXPECT_EQ(mgr.Load_RefJson("LevelMap_0"), "{}");
  // Load_UI puts "Win_" before the name, while LoadUITemplate takes the name as it is.
  ASSERT_NE(mgr.Load_UI("TbMsgTipWindow"), nullptr);
  EXPECT_EQ(mgr.Load_UI("TbMsgTipWindow")->name(), "Win_TbMsgTipWindow");
  EXPECT_NE(mgr.LoadUITemplate("Mask"), nullptr);
  EXPECT_EQ(mgr.Load_Music("click"), dir.path() / "Sound/click.ogg");

  auto sprite = mgr.Load_UISprite("Common", "btn_close");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "btn_close");
  EXPECT_EQ(sprite->setName, "Common");
  EXPECT_EQ(sprite->width, 3);
  EXPECT_EQ(sprite->height, 2);
  EXPECT_EQ(sprite->imagePath, dir.path() / "Atlas/Common/btn_close.png");
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);

  // An unreadable picture still yields a sprite, with width 0 and a warning, unlike a missing one,
  // which yields null and an error.
  auto broken = mgr.Load_UISprite("Common", "broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->width, 0);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Warning, "not a readable PNG"));
}

// Each loader reports failure in its own way: the callback is not called, the optional is empty,
// or the pointer is null.
TEST_F(LocalAssetMgrTest, MissingAssetsAreLoggedWithTheirPath) {
  bool called = false;
  mgr.Load_RefData("nothing", [&](const std::string&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "refdata/nothing"));
  EXPECT_FALSE(mgr.Load_RefJson("LevelMap_70").has_value());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Refjson/LevelMap_70"));
  EXPECT_EQ(mgr.Load_UI("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "ui/Win_Nope"));
  EXPECT_FALSE(mgr.Load_Music("boom").has_value());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Sound/boom"));

  // An unknown atlas folder and an unknown sprite in a known folder log different messages.
  EXPECT_EQ(mgr.Load_UISprite("Nowhere", "x"), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Load_UISprite: spriteAtlas = Nowhere, failed!"));
  EXPECT_EQ(mgr.Load_UISprite("Common", "btn_open"), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Load_UISprite: sprite = btn_open, failed!"));
  EXPECT_EQ(mgr.Load_UISprite("Common", "../../refdata/sign"), nullptr);
  // Resolved, this path would lead back to the existing btn_close.png, so the null result comes
  // from the ".." in the path and not from a missing file.
  EXPECT_EQ(mgr.Load_UISprite("../Atlas/Common", "btn_close"), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Asset path refused"));
}

}  // namespace

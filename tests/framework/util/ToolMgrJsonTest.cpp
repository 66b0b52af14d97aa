// ToolMgr's JSON helpers over the store and the Refjson text assets.
#include "engine/assets/AssetDb.h"
#include "framework/util/ToolMgr.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// Checks that a struct survives being written as JSON and read back. The bool at the end of the
// WriteJson and Loader calls picks the place: false for LocalSave, true for text files in Refjson
// under the asset root. The fixture points that root at a temporary directory, so the tests bring
// their own files. Loader returns an optional, which stays empty when the data is absent or cannot
// be read.
struct LevelStub {
  int level = 0;
  std::vector<int> colours;
};
// Reading with these generated functions throws when a field is absent, so a document needs both
// level and colours.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelStub, level, colours)

class ToolMgrJsonTest : public dgtest::GameTest {
 protected:
  ToolMgrJsonTest() { dg::AssetDb::SetRoot(dir.path()); }
  dgtest::TempDir dir;
};

TEST_F(ToolMgrJsonTest, StoreDocumentsRoundTripAsIndentedJson) {
  // A name that was never saved is a normal case and logs no error.
  EXPECT_FALSE(ToolMgr::Loader<LevelStub>("ColorMapData0.3.2", false).has_value());
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);

  ToolMgr::WriteJson(LevelStub{3, {1, 2}}, "ColorMapData0.3.2", false);
  const std::string text = LocalSave::GetString("ColorMapData0.3.2", "");
  EXPECT_NE(text.find("\n  \"level\": 3"), std::string::npos) << text;
  auto back = ToolMgr::Loader<LevelStub>("ColorMapData0.3.2", false);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->level, 3);
  EXPECT_EQ(back->colours, (std::vector<int>{1, 2}));

  LocalSave::SetString("ColorMapData0.3.2", R"({"level": "three"})");
  EXPECT_FALSE(ToolMgr::Loader<LevelStub>("ColorMapData0.3.2", false).has_value());
  // The unreadable text is kept under a second name, so a failed load does not lose the player's
  // data.
  EXPECT_EQ(LocalSave::GetString("ColorMapData0.3.2.corrupt", ""), R"({"level": "three"})");
}

TEST_F(ToolMgrJsonTest, TextAssetsComeFromRefjson) {
  dir.Write("Refjson/LevelMap_0.txt", R"({"level": 7, "colours": [0]})");
  dir.Write("Refjson/LevelMap_1.txt", "{ broken");
  auto map = ToolMgr::Loader<LevelStub>("LevelMap_0", true);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->level, 7);

  EXPECT_FALSE(ToolMgr::Loader<LevelStub>("LevelMap_1", true).has_value());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Refjson/LevelMap_1 is not valid"));
  EXPECT_FALSE(ToolMgr::Loader<LevelStub>("LevelMap_99", true).has_value());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Refjson/LevelMap_99"));
}

TEST_F(ToolMgrJsonTest, SaveFileWritesUnderTheAssetRootsRefjson) {
  ToolMgr::WriteJson(LevelStub{5, {}}, "LevelMap_5", true);
  const auto file = dir.path() / "Refjson" / "LevelMap_5.txt";
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "Player data saved to: " + file.string()));
  EXPECT_EQ(ToolMgr::Loader<LevelStub>("LevelMap_5", true)->level, 5);
  // From Refjson this path would lead to escape.txt in the directory above, which is where the
  // last check looks.
  ToolMgr::WriteJson(LevelStub{}, "../escape", true);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Asset path refused"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.txt"));
}

}  // namespace

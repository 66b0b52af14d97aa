// The local SDK stand-in writes one JSON line per call into the data folder.
#include "framework/sdk/LocalPublisherSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "support/GameTest.h"

namespace {

// Runs the SDK against a data folder of its own and reads back the JSON lines it wrote. The
// constructor points the application's data path at a folder named after the test before the test
// body creates an SDK, and Lines() parses analytics.jsonl from that folder. The destructor
// restores the previous path before it deletes the folder, so the data path does not go on
// pointing at a deleted place.
class LocalPublisherSdkTest : public dgtest::GameTest {
 protected:
  LocalPublisherSdkTest() {
    dir = std::filesystem::temp_directory_path() /
          ("dg_sdk_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name holds just the seed and the test name, so a run that was cut short can leave a
    // folder which the next run meets again; its old lines would be counted too.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    previous = dg::Application::dataPath();
    dg::Application::SetDataPath(dir);
  }
  ~LocalPublisherSdkTest() override {
    dg::Application::SetDataPath(previous);
    std::filesystem::remove_all(dir);
  }
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "analytics.jsonl");
    // parse throws on a malformed line, which fails the test; a file that was not created gives an
    // empty list instead.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::filesystem::path dir, previous;
};

TEST_F(LocalPublisherSdkTest, AppendsOneLinePerCall) {
  LocalPublisherSdk sdk;
  sdk.TrackCustomEvent("Level_Ad", {int64_t{3}, int64_t{2}});
  sdk.GameStart("Level_3");
  sdk.GameEnd("Level_3", true);
  sdk.TotalLevels();
  sdk.AttributionEvent("LevelComplete_2");

  auto lines = Lines();
  // Asserted, because the checks below index up to lines[4].
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["kind"], "customEvent");
  EXPECT_EQ(lines[0]["name"], "Level_Ad");
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse("[3,2]"));
  EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
  EXPECT_EQ(lines[1]["kind"], "gameStart");
  EXPECT_EQ(lines[2]["kind"], "gameEnd");
  EXPECT_EQ(lines[2]["success"], true);
  EXPECT_EQ(lines[3]["kind"], "totalLevels");
  EXPECT_EQ(lines[4]["kind"], "attribution");
  EXPECT_EQ(lines[4]["name"], "LevelComplete_2");
}

TEST_F(LocalPublisherSdkTest, UnwritableFileIsLoggedOnceAndNeverThrows) {
  // The "missing" folder is not created, so the append cannot open its file; two calls fail and
  // one error is logged.
  LocalPublisherSdk sdk(dir / "missing" / "analytics.jsonl");
  sdk.TotalLevels();
  sdk.TotalLevels();
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Cannot append analytics"), 1u);
}

}  // namespace

// Fixture for progression tests: a fresh game world, a private data folder and an analytics
// recorder in place of the local SDK.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "services/RecordingSdk.h"
#include "support/GameTest.h"

namespace dgtest {

class ProgressionTest : public GameTest {
 protected:
  ProgressionTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("dg_progression_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previous_ = dg::Application::dataPath();
    dg::Application::SetDataPath(dir_);
  }
  ~ProgressionTest() override {
    dg::Application::SetDataPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  RecordingSdk& sdk = RecordingSdk::Install();

 private:
  std::filesystem::path dir_, previous_;
};

}  // namespace dgtest

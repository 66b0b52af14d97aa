// The look pinned: the game's screenshots of levels 0, 9, 45 and 80 and of every window, at
// 540 x 960, compared with the committed pictures in tests/fixtures/screens. A picture may
// differ in a small share of its pixels (edges the rasteriser places a little differently);
// more than that is a changed look. After a deliberate change of the look or of the levels'
// content, `scripts/refresh-screens.sh` takes the pictures again (review them before committing).
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A colour channel further off than this counts the pixel as different; at most this share
// of the picture's pixels may be.
constexpr int kChannelTolerance = 40;
constexpr double kMaxDifferingShare = 0.01;
// The pictures are kept at half size (each pixel the mean of a 2 x 2 block): small in the
// repository and still sharp enough to show any changed element.
constexpr int kReduce = 2;

struct Screen {
  const char* name;  // the reference's file name, without .png
  const char* args;  // what the game is started with
};

const Screen kScreens[] = {
    {"level0", "--level 0"},
    {"level9", "--level 9"},
    {"level45", "--level 45"},
    {"level80", "--level 80"},
    {"MainWindow", "--show MainWindow"},
    {"BattleWindow-aim", "--show BattleWindow:aim"},
    {"PauseWindow", "--show PauseWindow"},
    {"GameOverWindow-win", "--show GameOverWindow:win"},
    {"GameOverWindow-lose", "--show GameOverWindow:lose"},
    {"ADRewardsWindow", "--show ADRewardsWindow:chest"},
    {"CollectWindow", "--show CollectWindow"},
    {"RateWindow", "--show RateWindow"},
    {"NewbiePackWindow", "--show NewbiePackWindow"},
    {"SettingsWindow", "--show SettingsWindow"},
    {"ShopWindow", "--show ShopWindow"},
    {"SignWindow", "--show SignWindow"},
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

bool Load(const fs::path& file, Picture& out) {
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &out.width, &out.height, &channels, 3);
  if (!data) return false;
  out.rgb.assign(data, data + static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  stbi_image_free(data);
  return true;
}

Picture Reduced(const Picture& p) {
  Picture r;
  r.width = p.width / kReduce;
  r.height = p.height / kReduce;
  r.rgb.resize(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 3);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      for (size_t c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kReduce; ++dy)
          for (int dx = 0; dx < kReduce; ++dx)
            sum += p.rgb[(static_cast<size_t>(y * kReduce + dy) * static_cast<size_t>(p.width) +
                          static_cast<size_t>(x * kReduce + dx)) *
                             3 +
                         c];
        r.rgb[(static_cast<size_t>(y) * static_cast<size_t>(r.width) + static_cast<size_t>(x)) * 3 + c] =
            static_cast<unsigned char>(sum / (kReduce * kReduce));
      }
  return r;
}

double DifferingShare(const Picture& a, const Picture& b) {
  size_t differing = 0, pixels = a.rgb.size() / 3;
  for (size_t i = 0; i < pixels; ++i)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]) > kChannelTolerance) {
        ++differing;
        break;
      }
  return pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 1.0;
}

class ScreenDiff : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenDiff, LooksAsPinned) {
  if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
    GTEST_SKIP() << "no display (the suite runs this under xvfb-run)";
  const Screen& s = GetParam();
  dgtest::TempDir dir;
  const fs::path shot = dir.path() / "shot.png";
  const std::string cmd = std::string(DG_GAME_EXE) + " --window 540x960 --data-dir " + (dir.path() / "data").string() +
                          " " + s.args + " --screenshot " + shot.string() + " --frames 60";
  auto [code, out] = dgtest::RunCommand(cmd);
  ASSERT_EQ(code, 0) << cmd << "\n" << out;
  Picture taken;
  ASSERT_TRUE(Load(shot, taken)) << "no screenshot from " << cmd;
  ASSERT_EQ(taken.width, 540);
  ASSERT_EQ(taken.height, 960);
  const Picture small = Reduced(taken);
  const fs::path reference = fs::path(DG_SCREEN_REFERENCES) / (std::string(s.name) + ".png");
  if (std::getenv("DG_REFRESH_SCREENS")) {
    fs::create_directories(reference.parent_path());
    ASSERT_TRUE(stbi_write_png(reference.c_str(), small.width, small.height, 3, small.rgb.data(), small.width * 3));
    GTEST_SKIP() << "taken again: " << reference;
  }
  Picture pinned;
  ASSERT_TRUE(Load(reference, pinned)) << "no reference " << reference << " (scripts/refresh-screens.sh takes it)";
  ASSERT_EQ(pinned.width, small.width);
  ASSERT_EQ(pinned.height, small.height);
  const double share = DifferingShare(small, pinned);
  if (share > kMaxDifferingShare) {
    // The picture beside the test's log, to look at next to the reference.
    const fs::path keep = fs::temp_directory_path() / ("dg-screen-" + std::string(s.name) + ".png");
    stbi_write_png(keep.c_str(), small.width, small.height, 3, small.rgb.data(), small.width * 3);
    ADD_FAILURE() << s.name << ": " << share * 100 << " % of the pixels differ from " << reference << " (at most "
                  << kMaxDifferingShare * 100 << " %); this run's picture: " << keep;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenDiff, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& test) {
                           std::string n = test.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace

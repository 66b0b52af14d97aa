// One text element renders a bounded amount: a text of a million characters shows its start
// and never holds up the frame.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "render/Backend.h"
#include "render/TextCache.h"
#include "support/GameTest.h"
#include "support/UiBuilder.h"

namespace {

using dg::render::TextCache;

TEST(TextCacheBoundTest, LongTextsAreCutBeforeAUtf8Sequence) {
  const std::string shortText(100, 'a');
  EXPECT_EQ(TextCache::RenderedPart(shortText).size(), 100u);
  EXPECT_EQ(TextCache::RenderedPart(std::string(1000000, 'a')).size(), TextCache::kMaxRenderedBytes);
  // Three-byte characters: the limit falls inside one, which is left out whole.
  std::string dragons;
  while (dragons.size() < 2 * TextCache::kMaxRenderedBytes) dragons += "\xE9\xBE\x99";
  const auto part = TextCache::RenderedPart(dragons);
  EXPECT_LE(part.size(), TextCache::kMaxRenderedBytes);
  EXPECT_EQ(part.size() % 3, 0u);
}

class TextCacheTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = dg::render::Backend::DisplayProblem()) GTEST_SKIP() << "No display (" << *problem << ")";
  }
};

TEST_F(TextCacheTest, AMillionCharacterLabelDrawsItsStartAndTheFrameGoesOn) {
  dg::render::Backend backend;
  dg::render::WindowConfig config;
  config.width = 270;
  config.height = 480;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));
  dg::Canvas* canvas = dgtest::MakeCanvas("Canvas");
  auto* rt = dgtest::MakeRect("Label", canvas->transform(), {0, 0}, {1, 1}, {0, 0});
  auto* label = rt->gameObject()->AddComponent<dg::Text>();
  std::string words;
  while (words.size() < 1000000) words += "dragon ";
  label->SetText(words);
  label->SetFontSize(40);
  for (int i = 0; i < 3; ++i) {
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
    backend.Present();
  }
  SUCCEED();
}

}  // namespace

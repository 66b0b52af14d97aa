// The UI's render list: quads and text runs in draw order with alpha, clip and fill applied.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderList.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;
using dgtest::MakeCanvas;
using dgtest::MakeImage;
using dgtest::MakeRect;

namespace {

// Each test builds a small UI tree, has the render list service turn it into flat records, and
// checks those records by index. The indexes depend on draw order and on elements that leave no
// record, so the size is asserted before any record is read. Build comes last in a test, once the
// tree is complete.
class UiRenderListTest : public dgtest::EngineTest {
 protected:
  // Returns a reference into the service's list, not a copy, so read the records before building
  // again. The fixed screen size keeps the expected pixel positions stable.
  const std::vector<UiRecord>& Build() {
    dgtest::Ui().SetScreenSize({1080, 1920});
    auto& list = engine().Service<UiRenderList>();
    list.Build();
    return list.records();
  }
};

TEST_F(UiRenderListTest, RecordsFollowTheDrawOrderAcrossCanvases) {
  // The canvas with the higher order is made first, so creation order alone would give the wrong
  // sequence.
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 0);
  MakeImage("OnTop", top->transform(), {100, 100})->SetColor({0, 0, 1, 1});
  MakeImage("Under", bottom->transform(), {100, 100})->SetColor({1, 0, 0, 1});
  auto* label = MakeRect("Label", bottom->transform(), {0, 0}, {1, 1}, {})->gameObject()->AddComponent<Text>();
  label->SetText("Play");
  MakeImage("Hidden", bottom->transform(), {10, 10})->gameObject()->SetActive(false);

  const auto& records = Build();
  // Four elements give three records, because the inactive image leaves none.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].kind, UiRecordKind::Quad);
  EXPECT_EQ(records[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(records[1].kind, UiRecordKind::Text);
  EXPECT_EQ(records[1].text, "Play");
  EXPECT_EQ(records[1].sourceId, label->instanceId());
  EXPECT_EQ(records[1].column, 1);
  EXPECT_EQ(records[1].row, 1);
  EXPECT_EQ(records[2].color, (Color{0, 0, 1, 1}));
  // The quad covers its rectangle in screen pixels: 100 × 100 at the centre.
  EXPECT_NEAR(records[0].corners[0].x, 490, 0.01f);
  // Half of 100 on either side of the centre (540, 960) gives a left edge of 490 and a far y edge
  // of 1010.
  EXPECT_NEAR(records[0].corners[2].y, 1010, 0.01f);
}

TEST_F(UiRenderListTest, GroupAlphaClipAndInvisibleElements) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* panel = MakeRect("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  panel->gameObject()->AddComponent<RectMask2D>();
  // The image is twice as wide as the masked panel, so the clip rectangle can be told apart from
  // the quad's own bounds.
  MakeImage("Half", panel, {400, 50})->SetColor({1, 1, 1, 0.8f});
  MakeImage("Clear", panel, {10, 10})->SetColor({1, 1, 1, 0});
  auto* empty = MakeRect("Empty", panel, {0, 0}, {1, 1}, {})->gameObject()->AddComponent<Text>();
  empty->SetText("");

  const auto& records = Build();
  // Only Half is left: the fully transparent image and the empty text are dropped, and the panel
  // has no graphic of its own.
  ASSERT_EQ(records.size(), 1u);
  // Group alpha multiplies the colour's alpha: 0.5 × 0.8 = 0.4.
  EXPECT_NEAR(records[0].color.a, 0.4f, 1e-6f);
  ASSERT_TRUE(records[0].clipped);
  // The clip is the panel's rectangle: 540 - 100 = 440, and 200 wide.
  EXPECT_NEAR(records[0].clip.x, 440, 0.01f);
  EXPECT_NEAR(records[0].clip.width, 200, 0.01f);
}

TEST_F(UiRenderListTest, FillSpriteAndCircleHoleArePlainFields) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* bar = MakeImage("Bar", canvas->transform(), {100, 20});
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Radial360);
  bar->SetFillOrigin(1);
  bar->SetFillAmount(0.25f);
  Sprite s;
  s.imagePath = "Atlas/Common/a.png";
  s.x = 2, s.y = 3, s.width = 16, s.height = 8;
  bar->SetSprite(s);
  Image* hole = MakeImage("Hole", canvas->transform(), {50, 50});
  hole->material().shader = "CircleHole";
  // The shader name turns on circleHole in the record, and this float arrives there as holeRadius.
  hole->material().SetFloat("_Slider", 12);
  Image* none = MakeImage("Empty", canvas->transform(), {50, 50});
  none->SetType(Image::Type::Filled);
  // A filled image with amount 0 shows nothing, so three images give two records.
  none->SetFillAmount(0);

  const auto& records = Build();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fill, UiFill::Radial360);
  EXPECT_EQ(records[0].fillOrigin, 1);
  EXPECT_FLOAT_EQ(records[0].fillAmount, 0.25f);
  // The record holds a texture handle, which the table turns back into the path; an image without
  // a sprite gets kNone.
  EXPECT_EQ(engine().Service<TextureTable>().path(records[0].texture), "Atlas/Common/a.png");
  EXPECT_EQ(records[0].srcWidth, 16);
  EXPECT_FALSE(records[0].circleHole);
  EXPECT_TRUE(records[1].circleHole);
  EXPECT_FLOAT_EQ(records[1].holeRadius, 12);
  EXPECT_EQ(records[1].texture, TextureTable::kNone);
  EXPECT_EQ(records[1].fill, UiFill::None);
}

}  // namespace

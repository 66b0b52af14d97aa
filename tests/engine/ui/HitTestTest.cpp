// Hit testing follows draw order: later siblings and higher canvases win, and switches on
// graphics, groups and masks decide what catches the pointer.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;
using dgtest::MakeCanvas;
using dgtest::MakeImage;
using dgtest::Ui;

namespace {

// Two overlapping buttons on a lower canvas, with an empty canvas above them, give each test a
// known stack to probe. The tests change one thing about that stack, then ask the UI again what
// lies under a fixed point. Raycast reports the graphic that was hit, while ButtonAt answers with
// a button or null, so a test picks the question that shows the difference.
class HitTestTest : public dgtest::EngineTest {
 protected:
  HitTestTest() {
    normal = MakeCanvas("Normal", 0);
    tips = MakeCanvas("Tips", 2);
    // Back must be made before Front: creation order sets sibling order, and the tests expect
    // Front to win where both overlap.
    back = MakeImage("Back", normal->transform(), {400, 400});
    front = MakeImage("Front", normal->transform(), {200, 200});
    backButton = back->gameObject()->AddComponent<Button>();
    frontButton = front->gameObject()->AddComponent<Button>();
  }
  static constexpr Vector2 kCentre{540, 960};
  // With images centred on x 540, Back reaches 740 and Front only 640, so x 690 meets Back alone.
  static constexpr Vector2 kEdge{540 + 150, 960};  // inside Back only
  static constexpr Vector2 kOutside{100, 100};

  GameObject* HitObject(Vector2 p) {
    const UiDrawItem* hit = Ui().Raycast(p);
    return hit ? hit->graphic->gameObject() : nullptr;
  }

  Canvas* normal;
  Canvas* tips;
  Image* back;
  Image* front;
  Button* backButton;
  Button* frontButton;
};

TEST_F(HitTestTest, LaterSiblingIsInFront) {
  EXPECT_EQ(Ui().ButtonAt(kCentre), frontButton);
  EXPECT_EQ(Ui().ButtonAt(kEdge), backButton);
  EXPECT_EQ(Ui().ButtonAt(kOutside), nullptr);
  EXPECT_FALSE(Ui().IsPointerOverUI(kOutside));
  // The swap must show in the very next query; no frame is stepped in between.
  front->transform()->SetAsFirstSibling();
  EXPECT_EQ(Ui().ButtonAt(kCentre), backButton);
}

TEST_F(HitTestTest, HigherCanvasCoversLowerOne) {
  Image* toast = MakeImage("Toast", tips->transform(), {100, 100});
  EXPECT_EQ(HitObject(kCentre), toast->gameObject());
  // A target without a button still blocks the buttons behind it.
  EXPECT_EQ(Ui().ButtonAt(kCentre), nullptr);
  EXPECT_TRUE(Ui().IsPointerOverUI(kCentre));
  // Order -1 falls below the 0 of the normal canvas, so the toast no longer covers Front.
  tips->SetSortingOrder(-1);
  EXPECT_EQ(Ui().ButtonAt(kCentre), frontButton);
}

TEST_F(HitTestTest, SwitchesThatLetThePointerThrough) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"raycast target off", [&] { front->SetRaycastTarget(false); }, [&] { front->SetRaycastTarget(true); }},
      {"object inactive", [&] { front->gameObject()->SetActive(false); },
       [&] { front->gameObject()->SetActive(true); }},
      {"graphic disabled", [&] { front->SetEnabled(false); }, [&] { front->SetEnabled(true); }},
      {"group blocks nothing", [&] { front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
       [&] {
         GameObject::Destroy(front->GetComponent<CanvasGroup>());
         Step();
       }},
  };
  // The cases share one Front, so each undo must restore it fully or the next case starts from a
  // wrong state.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    EXPECT_EQ(Ui().ButtonAt(kCentre), backButton);
    c.undo();
    EXPECT_EQ(Ui().ButtonAt(kCentre), frontButton);
  }
}

TEST_F(HitTestTest, MaskClipsHitsToItsRectangle) {
  Image* viewport = MakeImage("Viewport", tips->transform(), {100, 100});
  // The viewport's own image stops catching the pointer, yet its mask must still clip the child.
  viewport->SetRaycastTarget(false);
  viewport->gameObject()->AddComponent<RectMask2D>();
  // Around y 960 the item spans 660 to 1260 and the viewport 910 to 1010. The second probe at y
  // 1160 is therefore inside the item but outside the mask. It also lies exactly on Back's edge
  // (960 + 200), which has to count as inside.
  Image* item = MakeImage("Item", viewport->transform(), {100, 600});
  EXPECT_EQ(HitObject(kCentre), item->gameObject());
  // Part of the item sticks out of the viewport: there the pointer reaches the canvas below.
  EXPECT_EQ(HitObject({540, 960 + 200}), back->gameObject());
}

TEST_F(HitTestTest, NonInteractableGroupKeepsButtonFromClicking) {
  int clicks = 0;
  frontButton->AddListener([&] { ++clicks; });
  // The group sits on the canvas object, so the button has to take the setting from an ancestor.
  normal->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(frontButton->Click());
  normal->GetComponent<CanvasGroup>()->SetInteractable(true);
  EXPECT_TRUE(frontButton->Click());
  EXPECT_EQ(clicks, 1);
}

}  // namespace

// Taps, drags and scene clicks through the real input path.
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;
using dgtest::MakeCanvas;
using dgtest::MakeImage;
using dgtest::MakeRect;

namespace {

class InputSystemTest : public dgtest::EngineTest {
 protected:
  InputSystem& input() { return engine().Service<InputSystem>(); }
  void Send(PointerPhase phase, Vector2 p, int id = 0) { input().Push(PointerEvent{phase, id, p}); }
  void Tap(Vector2 p) {
    Send(PointerPhase::Down, p);
    Step();
    Send(PointerPhase::Up, p);
    Step();
  }

  // A button in the middle of the screen.
  Button* MakeButton(int& clicks) {
    canvas = MakeCanvas("Canvas");
    Image* img = MakeImage("Button", canvas->transform(), {200, 100});
    auto* b = img->gameObject()->AddComponent<Button>();
    b->AddListener([&clicks] { ++clicks; });
    return b;
  }

  // A scene object the picker reports for rays that go left of centre, and a camera.
  ClickEventProxy* MakeSceneTarget(int& clicks) {
    auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    auto* target = GameObject::Create("Basket");
    auto* proxy = target->AddComponent<ClickEventProxy>();
    proxy->clickEvent = [&clicks] { ++clicks; };
    input().SetScenePicker([target](const Ray& r) { return r.direction.x < 0 ? target : nullptr; });
    return proxy;
  }

  Canvas* canvas = nullptr;
  static constexpr Vector2 kCentre{540, 960};
};

TEST_F(InputSystemTest, TapIsPressAndReleaseOnTheSameButton) {
  int clicks = 0;
  MakeButton(clicks);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // Pressed on the button, released beside it: no click.
  Send(PointerPhase::Down, kCentre);
  Send(PointerPhase::Move, {540 + 300, 960});
  Send(PointerPhase::Up, {540 + 300, 960});
  Step();
  EXPECT_EQ(clicks, 1);
  // Pressed beside it, released on it: no click either.
  Send(PointerPhase::Down, {100, 100});
  Send(PointerPhase::Up, kCentre);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputSystemTest, APressedButtonSitsLowerAndDarkerUntilReleased) {
  int clicks = 0;
  Button* b = MakeButton(clicks);
  auto* img = b->GetComponent<Image>();
  img->SetColor({0.5f, 1.0f, 0.25f, 1});
  const Vector3 rest = b->transform()->localPosition();
  Send(PointerPhase::Down, kCentre);
  Step();
  EXPECT_TRUE(b->pressed());
  EXPECT_FLOAT_EQ(b->transform()->localPosition().y, rest.y - 4);
  EXPECT_LT(img->color().g, 1.0f);
  Send(PointerPhase::Up, kCentre);
  Step();
  EXPECT_FALSE(b->pressed());
  EXPECT_EQ(b->transform()->localPosition(), rest);
  EXPECT_FLOAT_EQ(img->color().g, 1.0f);
  EXPECT_EQ(clicks, 1);
  // A button that cannot be pressed keeps its look.
  b->SetInteractable(false);
  Send(PointerPhase::Down, kCentre);
  Step();
  EXPECT_FALSE(b->pressed());
  Send(PointerPhase::Up, kCentre);
  Step();
}

TEST_F(InputSystemTest, EventsWaitForTheInputPhase) {
  int clicks = 0;
  MakeButton(clicks);
  Send(PointerPhase::Down, kCentre);
  Send(PointerPhase::Up, kCentre);
  EXPECT_EQ(clicks, 0);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputSystemTest, SceneTapsReachTheProxyOnlyOutsideTheUi) {
  int uiClicks = 0, sceneClicks = 0;
  MakeButton(uiClicks);
  MakeSceneTarget(sceneClicks);
  Tap({100, 960});  // left of centre, no UI there
  EXPECT_EQ(sceneClicks, 1);
  Tap({900, 960});  // right: the picker finds nothing
  EXPECT_EQ(sceneClicks, 1);

  // A full-screen blocker over the left half takes the tap.
  Image* blocker = MakeImage("Blocker", canvas->transform(), {400, 400}, {-340, 0});
  Tap({200, 960});
  EXPECT_EQ(sceneClicks, 1);
  GameObject::Destroy(blocker->gameObject());
  Step();

  // While another finger rests on the UI the scene takes no tap.
  Send(PointerPhase::Down, kCentre, 1);
  Step();
  Tap({100, 960});
  EXPECT_EQ(sceneClicks, 1);
  Send(PointerPhase::Up, kCentre, 1);
  Step();
  EXPECT_EQ(uiClicks, 1);
  Tap({100, 960});
  EXPECT_EQ(sceneClicks, 2);
}

TEST_F(InputSystemTest, ScreenTapsCastThroughTheCameraIntoColliders) {
  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 10, -10});
  cam->transform()->LookAt({0, 0, 0});
  auto* basket = GameObject::Create("Basket");
  basket->AddComponent<BoxCollider>();
  int clicks = 0;
  basket->AddComponent<ClickEventProxy>()->clickEvent = [&] { ++clicks; };
  Vector2 screen = engine().Service<UiSystem>().screenSize();
  Vector3 onBasket = cam->WorldToScreenPoint({0, 0.4f, 0}, screen);
  Tap({onBasket.x, onBasket.y});
  EXPECT_EQ(clicks, 1);
  // Pressed on the basket, released on empty ground: no tap.
  Send(PointerPhase::Down, {onBasket.x, onBasket.y});
  Send(PointerPhase::Up, {onBasket.x + 300, onBasket.y});
  Step();
  EXPECT_EQ(clicks, 1);
}

// What stands between the camera and a tappable object, and whether that takes the tap instead.
struct InFrontCase {
  const char* name;
  bool trigger;
  int layer;
  bool takesTap;
};

TEST_F(InputSystemTest, OnlySolidCollidersOnTheTapLayersTakeTaps) {
  constexpr int kTapLayer = 10, kOtherLayer = 11;
  const InFrontCase cases[] = {
      {"a trigger volume on the tap layer", true, kTapLayer, false},
      {"a solid collider off the tap layers", false, kOtherLayer, false},
      {"a solid collider on the tap layers", false, kTapLayer, true},
  };
  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 10, -10});
  cam->transform()->LookAt({0, 0, 0});
  input().SetTapLayers(1u << kTapLayer);
  auto* target = GameObject::Create("Basket");
  target->SetLayer(kTapLayer);
  target->AddComponent<BoxCollider>();
  int targetClicks = 0;
  target->AddComponent<ClickEventProxy>()->clickEvent = [&] { ++targetClicks; };
  const Vector2 screen = engine().Service<UiSystem>().screenSize();
  const Vector3 onTarget = cam->WorldToScreenPoint({0, 0.4f, 0}, screen);
  for (const InFrontCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Halfway to the camera, wide enough to cover the target's whole outline.
    auto* front = GameObject::Create("Front");
    front->transform()->SetPosition({0, 5, -5});
    front->SetLayer(c.layer);
    auto* col = front->AddComponent<BoxCollider>();
    col->SetSize({3, 3, 3});
    col->SetTrigger(c.trigger);
    int frontClicks = 0;
    front->AddComponent<ClickEventProxy>()->clickEvent = [&] { ++frontClicks; };
    targetClicks = 0;
    Tap({onTarget.x, onTarget.y});
    EXPECT_EQ(frontClicks, c.takesTap ? 1 : 0);
    EXPECT_EQ(targetClicks, c.takesTap ? 0 : 1);
    GameObject::Destroy(front);
    Step();
  }
}

TEST_F(InputSystemTest, BackKeyReachesListeners) {
  int backs = 0;
  input().AddBackListener([&] { ++backs; });
  input().Push(KeyEvent::Back);
  Step();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(input().backCount(), 1);
}

class ScrollTest : public InputSystemTest {
 protected:
  ScrollTest() {
    canvas = MakeCanvas("Canvas");
    // A 600 × 800 viewport with 2,000 units of content hung from its top.
    viewport = MakeRect("Scroll", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 800});
    viewport->gameObject()->AddComponent<Image>();
    viewport->gameObject()->AddComponent<RectMask2D>();
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
    scroll->SetContent(content);
    Image* item = MakeImage("Item", content, {600, 100}, {0, -50});
    auto* b = item->gameObject()->AddComponent<Button>();
    b->AddListener([this] { ++itemClicks; });
    Step();
  }
  // Drags by `dy` pixels in `steps` frames.
  void Drag(Vector2 from, float dy, int steps) {
    Send(PointerPhase::Down, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Send(PointerPhase::Move, {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
      Step();
    }
    Send(PointerPhase::Up, {from.x, from.y + dy});
    Step();
  }
  RectTransform* viewport;
  RectTransform* content;
  ScrollRect* scroll;
  int itemClicks = 0;
};

TEST_F(ScrollTest, DragScrollsAndIsNotATap) {
  Vector2 onItem{540, 960 + 400 - 50};
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetInertia(false);
  Drag(onItem, 240, 4);
  EXPECT_EQ(itemClicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 240, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 240.0f / 1200, 1e-4f);
  // Dragging down past the top stops at the top.
  Drag({540, 960}, -1000, 2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollTest, FlingKeepsMovingThenStopsWithinBounds) {
  Drag({540, 960}, 300, 3);  // 100 px per frame: a fast throw
  float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity(), 0);
  Step(10);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, released);
  Step(600);
  EXPECT_EQ(scroll->velocity(), 0);
  float y = content->anchoredPosition().y;
  EXPECT_GE(y, 0);
  EXPECT_LE(y, 1200 + 1e-3f);
  // A hard throw ends at the bottom bound exactly.
  Drag({540, 960}, 3000, 3);
  Step(600);
  EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-3f);
}

TEST_F(ScrollTest, WheelStepsTheContentWithinBoundsOnlyOverTheList) {
  scroll->SetScrollSensitivity(100);
  Vector2 overList{540, 960}, beside{100, 960};
  input().Push(WheelEvent{overList, -3});  // towards the user: further down the list
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  input().Push(WheelEvent{beside, -3});
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  input().Push(WheelEvent{overList, 10});
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  input().Push(WheelEvent{overList, -100});
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-3f);
  EXPECT_EQ(itemClicks, 0);
}

}  // namespace

// The four layer canvases, the frame-rate cap, and the canvas match kept to the screen's aspect.
#include "framework/window/UIRootTwoD.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/JsonValues.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// Sets up one canvas per window layer and keeps their scaling in step with the screen. Awake
// builds the canvases and sets the first match value; LateUpdate recomputes it when the aspect
// differs from lastAspect_. SortWindow hangs a window under the canvas of its type and calls
// InitCanvas itself, so a window can be placed before Awake has run.
void UIRootTwoD::Awake() {
  if (!AwakeSingleton()) return;
  InitCanvas();
  RefreshRatios();
}

void UIRootTwoD::InitCanvas() {
  dg::Application::SetTargetFrameRate(TargetFrameRate(MaxRate, dg::Application::screenRefreshRate()));
  dg::GameObject::DontDestroyOnLoad(gameObject());
  // SortWindow comes here for each window; once the canvases are known they are neither searched
  // for nor created again.
  if (normalCanvas) return;
  dg::Canvas** slots[4] = {&normalCanvas, &modalCanvas, &tipCanvas, &systemCanvas};
  for (int i = 0; i < 4; ++i) {
    dg::Transform* child = transform()->Find(kPanelNames[i]);
    dg::GameObject* go = child ? child->gameObject() : dg::GameObject::Create(kPanelNames[i], transform());
    go->SetLayer(dg::Layers::UI);
    auto* canvas = go->GetComponent<dg::Canvas>();
    if (!canvas) canvas = go->AddComponent<dg::Canvas>();
    // The index is the drawing order, so kPanelNames and slots must both run from back to front:
    // Normal 0, System 3.
    canvas->SetSortingOrder(i);
    *slots[i] = canvas;
  }
}

int UIRootTwoD::TargetFrameRate(int maxRate, int screenRate) {
  // An unknown screen rate (headless, some drivers) leaves MaxRate alone.
  return screenRate > 0 ? std::min(maxRate, screenRate) : maxRate;
}

// For example, 1080 × 1920 is 0.5625 and gives 0.0125, almost pure width; 3:4 is 0.75 and gives
// 0.95; from 0.76 up the result is 1.
float UIRootTwoD::MatchFor(float aspect) { return std::clamp((aspect - 0.56f) * 5, 0.0f, 1.0f); }

void UIRootTwoD::RefreshRatios() {
  dg::Vector2 screen = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  float r = screen.x / screen.y;
  lastAspect_ = r;
  for (dg::Canvas* c : {normalCanvas, modalCanvas, tipCanvas, systemCanvas})
    if (c) c->SetMatchWidthOrHeight(MatchFor(r));
}

void UIRootTwoD::LateUpdate() {
  dg::Vector2 screen = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  // An exact comparison works because both sides come from the same division; an unchanged screen
  // gives the same float.
  if (screen.x / screen.y != lastAspect_) RefreshRatios();
}

dg::Canvas* UIRootTwoD::CanvasFor(WindowType type) {
  switch (type) {
    case WindowType::Normal: return normalCanvas;
    case WindowType::Modal: return modalCanvas;
    case WindowType::Tips: return tipCanvas;
    case WindowType::System: return systemCanvas;
  }
  return normalCanvas;
}

void UIRootTwoD::SortWindow(dg::Transform* winTransform, WindowType winType) {
  InitCanvas();
  dg::Canvas* c = CanvasFor(winType);
  if (winTransform && c) winTransform->SetParent(c->transform(), false);
}

void UIRootTwoD::ReadProperties(const nlohmann::json& j) { dg::JsonValues::Read(j, "MaxRate", MaxRate); }

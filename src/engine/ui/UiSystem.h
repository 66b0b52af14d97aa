// The UI of one engine: its canvases, the screen they cover, layout, the draw list in draw
// order, and hit testing against it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace dg {

class Button;
class Canvas;
class Graphic;
class ScrollRect;
class Text;

// One element to draw, with what its ancestors impose on it.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  float alpha = 1;  // product of the canvas groups above (and of disabled buttons)
  bool blocksRaycasts = true;
  bool greyed = false;   // on or below a button that is not interactable
  bool clipped = false;  // inside a RectMask2D
  Rect clip;             // screen-space clip rectangle when clipped
};

class UiSystem : public EngineService {
 public:
  explicit UiSystem(Engine&) {}

  // Screen size in pixels (drawable size with HiDPI). Headless runs keep the reference 1080 × 1920.
  Vector2 screenSize() const { return screen_; }
  void SetScreenSize(Vector2 s);

  // Lays every canvas out for the current screen and rebuilds the draw list. The input
  // system calls it before hit testing and the renderer before drawing; calling it twice in
  // a frame is cheap. Does not allocate once the list has reached its size.
  void Refresh();
  const std::vector<UiDrawItem>& drawList() const { return drawList_; }
  // How many times the UI has been laid out, for callers that must not do it per question.
  uint64_t layoutCount() const { return layoutCount_; }

  // The frontmost raycast target under a screen point (pixels, origin bottom-left), or null.
  const UiDrawItem* Raycast(Vector2 screenPos);
  bool IsPointerOverUI(Vector2 screenPos) { return Raycast(screenPos) != nullptr; }
  // The same against the layout of the last Refresh, for many questions in a row while
  // nothing moves in between (laying every canvas out again each time is what costs).
  const UiDrawItem* RaycastAsLaidOut(Vector2 screenPos) const;
  bool IsPointerOverUIAsLaidOut(Vector2 screenPos) const { return RaycastAsLaidOut(screenPos) != nullptr; }
  // The button that a press at this point would press: the frontmost target's nearest button
  // (on it or above it), or null. A target without a button above blocks the buttons behind it.
  Button* ButtonAt(Vector2 screenPos);
  Button* ButtonAtAsLaidOut(Vector2 screenPos) const;
  ScrollRect* ScrollRectAt(Vector2 screenPos);

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // Every enabled text, for language refreshes.
  void AddText(Text* t);
  void RemoveText(Text* t);
  const std::vector<Text*>& texts() const { return texts_; }

  // Localised texts: the game bumps the epoch when the language changes and re-applies the
  // enabled texts itself; a text enabled later with an older epoch is handed to `relocalize`.
  uint32_t localeEpoch() const { return localeEpoch_; }
  void BumpLocaleEpoch() { ++localeEpoch_; }
  std::function<void(Text&)> relocalize;

  // Told of every button click that runs (before its listeners), for click feedback.
  std::function<void(const Button&)> onClick;

 private:
  void Collect(Transform* t, const Canvas* canvas, float alpha, bool blocks, bool greyed, bool clipped, Rect clip);

  Vector2 screen_{1080, 1920};
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> ordered_;
  std::vector<Text*> texts_;
  std::vector<UiDrawItem> drawList_;
  std::vector<Graphic*> scratch_;
  uint32_t localeEpoch_ = 0;
  uint64_t layoutCount_ = 0;
};

}  // namespace dg

// The UI to draw this frame as plain records in draw order: textured quads (with fill and
// the circle-hole shader) and text runs, each with its clip rectangle, in screen pixels
// (origin bottom-left). The backend draws these and never sees a UI component.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/TextureTable.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace dg {

enum class UiRecordKind : uint8_t { Quad, Text };
enum class UiFill : uint8_t { None, Horizontal, Vertical, Radial360 };

struct UiRecord {
  UiRecordKind kind = UiRecordKind::Quad;
  Color color = Color::white();  // already multiplied by the canvas groups' alpha
  bool clipped = false;
  Rect clip;

  // Quad
  Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right
  TextureHandle texture = TextureTable::kNone;
  int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // pixels of the image (0 wide: all)
  UiFill fill = UiFill::None;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool circleHole = false;  // transparent inside a circle around the centre
  float holeRadius = 0;     // pixels
  // Nine pieces: fixed corners and edges (in the image's pixels), stretched middle.
  bool sliced = false;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  float pixelsPerUnit = 1;  // screen pixels per layout unit of the rectangle

  // Text
  uint64_t sourceId = 0;  // names the label so its image is kept between frames
  uint32_t version = 0;   // changes with the text
  std::string_view text;  // valid until the UI next changes
  Rect box;               // the label's rectangle
  int pixelSize = 16;
  int wrapWidth = 0;      // pixels; 0 keeps lines as written
  int column = 1;         // 0 left, 1 centre, 2 right
  int row = 1;            // 0 top, 1 middle, 2 bottom
  bool truncate = false;  // cut at the box instead of overflowing it
  bool bold = false;
};

class UiRenderList : public EngineService {
 public:
  explicit UiRenderList(Engine& engine);

  // Lays the UI out (UiSystem::Refresh) and reads its draw list.
  void Build();
  const std::vector<UiRecord>& records() const { return records_; }

  // For the UI elements that add themselves.
  std::vector<UiRecord>& mutableRecords() { return records_; }
  TextureTable& textures() { return textures_; }

 private:
  Engine& engine_;
  TextureTable& textures_;
  std::vector<UiRecord> records_;
};

}  // namespace dg

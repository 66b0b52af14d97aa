// An image's draw record (texture, fill, slicing, circle hole) and reading it from templates.
#include "engine/ui/Image.h"

#include "engine/assets/SpriteRef.h"
#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderList.h"
#include "engine/ui/UiSystem.h"

namespace dg {

// Held to 0..1, so 1.3 fills the whole picture.
void Image::SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

// Adds one record or none: each early return happens before the list's records are touched.
void Image::AppendRecords(const UiDrawItem& item, UiRenderList& list) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  UiRecord r;
  r.kind = UiRecordKind::Quad;
  r.color = color();
  // The image's own alpha times the one inherited from above: 0.5 under 0.5 draws at 0.25. A fully
  // transparent image is skipped before its corners and texture are worked out.
  r.color.a *= item.alpha;
  if (r.color.a <= 0) return;
  // Only a filled image heeds the amount; the other types draw in full even at 0.
  if (type_ == Type::Filled && fillAmount_ <= 0) return;
  r.clipped = item.clipped;
  r.clip = item.clip;
  r.greyscale = item.greyed;
  rt->GetWorldCorners(r.corners);
  // Three cases: a resolved sprite gives its texture and source rectangle, a sprite that was named
  // but not found gives the missing texture, and an image that never named one keeps the record's
  // defaults.
  if (sprite_) {
    r.texture = list.textures().Intern(sprite_->imagePath);
    r.srcX = sprite_->x, r.srcY = sprite_->y, r.srcWidth = sprite_->width, r.srcHeight = sprite_->height;
  } else if (spriteMissing_) {
    r.texture = TextureTable::kMissing;
  }
  if (type_ == Type::Filled) {
    r.fill = fillMethod_ == FillMethod::Horizontal ? UiFill::Horizontal
             : fillMethod_ == FillMethod::Vertical ? UiFill::Vertical
                                                   : UiFill::Radial360;
    r.fillOrigin = fillOrigin_;
    r.fillAmount = fillAmount_;
  }
  if (type_ == Type::Sliced && sprite_ && sprite_->width > 0) {
    const Rect local = rt->rect();
    // Length of the edge between the first two corners, measured in world space. Divided by the
    // local height it gives the scale for the borders: 200 over a local 100 is 2.
    const float height = (r.corners[1] - r.corners[0]).magnitude();
    // Guards the division below; a rectangle with no height stays an unsliced quad.
    if (local.height > 0) {
      r.sliced = true;
      r.borderLeft = border_.left, r.borderBottom = border_.bottom;
      r.borderRight = border_.right, r.borderTop = border_.top;
      r.pixelsPerUnit = height / local.height;
    }
  }
  if (material_.shader == "CircleHole") {
    r.circleHole = true;
    r.holeRadius = material_.GetFloat("_Slider");
  }
  list.mutableRecords().push_back(r);
}

void Image::SetNativeSize() {
  if (!sprite_ || sprite_->width <= 0) return;
  if (auto* rt = rectTransform()) rt->SetSizeDelta(sprite_->size());
}

// Keys absent from the template leave their fields as they were.
void Image::ReadProperties(const nlohmann::json& j) {
  Graphic::ReadProperties(j);
  if (auto it = j.find("sprite"); it != j.end()) {
    sprite_ = SpriteRef::Resolve(it->get<std::string>());
    spriteMissing_ = !sprite_;
  }
  if (auto it = j.find("type"); it != j.end()) {
    auto t = it->get<std::string>();
    // An unknown type is logged and becomes Simple, while an unknown fill method further down
    // keeps the previous one.
    type_ = t == "Filled" ? Type::Filled : t == "Sliced" ? Type::Sliced : Type::Simple;
    if (t != "Filled" && t != "Sliced" && t != "Simple") Log::Error("Image: unknown type \"" + t + "\"");
  }
  if (auto it = j.find("border"); it != j.end()) {
    // One number sets all four sides, so 8 means {8, 8, 8, 8}. A malformed border is logged and
    // the old one stays.
    if (it->is_number()) {
      float b = it->get<float>();
      border_ = {b, b, b, b};
    } else if (it->is_array() && it->size() == 4) {
      border_ = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    } else {
      Log::Error("Image: border is a number or [left, bottom, right, top]");
    }
  }
  if (auto it = j.find("fillMethod"); it != j.end()) {
    auto m = it->get<std::string>();
    if (m == "Horizontal") fillMethod_ = FillMethod::Horizontal;
    else if (m == "Vertical") fillMethod_ = FillMethod::Vertical;
    else if (m == "Radial360") fillMethod_ = FillMethod::Radial360;
    else Log::Error("Image: unknown fill method \"" + m + "\"");
  }
  JsonValues::Read(j, "fillOrigin", fillOrigin_);
  // Goes through the setter so that template values are clamped too.
  if (j.contains("fillAmount")) SetFillAmount(j["fillAmount"].get<float>());
  if (auto it = j.find("material"); it != j.end()) {
    material_.shader = it->value("shader", std::string());
    // AppendRecords takes the radius of a circle hole from these floats.
    if (auto f = it->find("floats"); f != it->end())
      for (auto& [k, v] : f->items()) material_.SetFloat(k, v.get<float>());
  }
}

}  // namespace dg

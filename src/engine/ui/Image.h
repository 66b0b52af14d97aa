// A coloured, optionally textured rectangle; simple or filled (a bar or clock that shows a
// fraction), with a material for special shaders.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMaterial.h"

namespace dg {

struct Vector4Border {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Image : public Graphic {
  DG_COMPONENT(Image)
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  // The picture to show; none draws a plain colour. The backend loads the pixels; a file
  // that cannot be read draws the colour and logs once.
  const std::optional<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::optional<Sprite> s) {
    sprite_ = std::move(s);
    spriteMissing_ = false;
  }
  // The template named a sprite that cannot be found: drawn as the missing-picture placeholder.
  bool spriteMissing() const { return spriteMissing_; }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // 0: from the left (horizontal), bottom (vertical) or top (radial, clockwise); 1: the other side.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);

  // Sliced: the sprite's outer `border` (left, bottom, right, top, in sprite pixels) keeps its
  // size, one sprite pixel per canvas unit, and the middle stretches: rounded panels of any size.
  const Vector4Border& border() const { return border_; }
  void SetBorder(const Vector4Border& b) { border_ = b; }

  UiMaterial& material() { return material_; }
  const UiMaterial& material() const { return material_; }

  void ReadProperties(const nlohmann::json& j) override;
  void AppendRecords(const UiDrawItem& item, UiRenderList& list) const override;

 private:
  std::optional<Sprite> sprite_;
  bool spriteMissing_ = false;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  Vector4Border border_;
  UiMaterial material_;
};

}  // namespace dg

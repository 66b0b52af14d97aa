// A coloured, optionally textured rectangle; simple or filled (a bar or clock that shows a
// fraction), with a material for special shaders.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMaterial.h"

namespace dg {

class Image : public Graphic {
  DG_COMPONENT(Image)
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  // The texture is named by an asset path ("ui/icons/coin"); empty draws a plain colour.
  // The backend loads the picture; a missing one draws the colour and logs once.
  const std::string& texturePath() const { return texturePath_; }
  void SetTexturePath(std::string path) { texturePath_ = std::move(path); }
  // The part of the texture to show, in 0..1 texture coordinates (sprite sheets).
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // 0: from the left (horizontal), bottom (vertical) or top (radial, clockwise); 1: the other side.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);

  UiMaterial& material() { return material_; }
  const UiMaterial& material() const { return material_; }

  void ReadProperties(const nlohmann::json& j) override;

 private:
  std::string texturePath_;
  Rect uvRect_{0, 0, 1, 1};
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  UiMaterial material_;
};

}  // namespace dg

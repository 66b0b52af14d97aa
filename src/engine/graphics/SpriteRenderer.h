// Draws a textured quad in the object's XY plane (world units), tinted by a colour.
#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace dg {

class SpriteRenderer : public Component {
  DG_COMPONENT(SpriteRenderer)
 public:
  std::optional<Sprite> sprite;  // none draws the plain colour
  bool spriteMissing = false;    // the template named a sprite that cannot be found
  Color color = Color::white();
  Vector2 size{1, 1};
  int sortingOrder = 0;  // among sprites and world texts, drawn after the meshes

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dg

// How a mesh is shaded: a colour, lit by the scene's directional light and ambient or unlit,
// opaque or blended by its alpha.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace dg {

struct Material {
  Color color = Color::white();
  bool unlit = false;
  // Drawn after the opaque meshes, back to front, blended by alpha.
  bool transparent = false;

  bool operator==(const Material&) const = default;
  // Reads {"color": "#RRGGBB", "unlit": bool, "transparent": bool}; missing keys keep defaults.
  static Material FromJson(const nlohmann::json& j);
};

}  // namespace dg

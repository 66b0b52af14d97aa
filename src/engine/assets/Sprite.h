// A user-interface picture: a named rectangle of an image file that belongs to a sprite set.
#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Vector2.h"

namespace dg {

struct Sprite {
  std::string name;                 // the sprite's name inside its set ("btn_close")
  std::string setName;              // the set (atlas) it belongs to ("Common")
  std::filesystem::path imagePath;  // the image file holding its pixels
  int x = 0, y = 0;                 // top-left pixel of the sprite in the image
  int width = 0, height = 0;        // pixel size; 0 when the image header could not be read
  Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace dg

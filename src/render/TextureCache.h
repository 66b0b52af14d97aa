// GL textures of image files, loaded once (PNG through stb_image) and kept while the backend
// lives. A file that cannot be read is logged once and drawn as a magenta and black checker:
// plain white would hide a white label on it, and any colour could pass for the art.
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/TextureTable.h"

namespace dg::render {

struct Texture {
  GLuint id = 0;
  int width = 1, height = 1;
  bool placeholder = false;  // the missing-picture checker: drawn whole, whatever the sprite's rectangle
};

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a handle of `table` (kNone is never asked), found by its path only the
  // first time: the render lists name images by handle every frame. The placeholder when the
  // image cannot be read or is missing (kMissing).
  const Texture& Get(TextureHandle handle, const TextureTable& table);
  const Texture& white() const { return white_; }

  // Uploads RGBA8 pixels (rows from the top) into a new texture.
  static Texture Upload(const unsigned char* rgba, int width, int height);

 private:
  // The texture of an image file, loaded on first use; the placeholder when it cannot be read.
  const Texture& Load(const std::filesystem::path& file);

  std::unordered_map<std::string, Texture> textures_;
  std::vector<const Texture*> byHandle_;  // into textures_, whose entries never move
  Texture white_;
  Texture missing_;
};

}  // namespace dg::render

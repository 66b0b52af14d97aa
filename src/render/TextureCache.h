// GL textures of image files, loaded once (PNG through stb_image) and kept while the backend
// lives. A file that cannot be read is logged once and drawn as plain white.
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace dg::render {

struct Texture {
  GLuint id = 0;
  int width = 1, height = 1;
};

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of an image file; the white texture when it cannot be read.
  const Texture& Get(const std::filesystem::path& file);
  const Texture& white() const { return white_; }

  // Uploads RGBA8 pixels (rows from the top) into a new texture.
  static Texture Upload(const unsigned char* rgba, int width, int height);

 private:
  std::unordered_map<std::string, Texture> textures_;
  Texture white_;
};

}  // namespace dg::render

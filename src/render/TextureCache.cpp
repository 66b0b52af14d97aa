// Uploads each image file once as a GL texture; plain white stands in for one that cannot be read.
#include "render/TextureCache.h"

#include <stb_image.h>

#include "engine/log/Log.h"

namespace dg::render {

TextureCache::TextureCache() {
  const unsigned char px[4] = {255, 255, 255, 255};
  white_ = Upload(px, 1, 1);
}

TextureCache::~TextureCache() {
  for (auto& [path, tex] : textures_)
    if (tex.id != white_.id) glDeleteTextures(1, &tex.id);
  glDeleteTextures(1, &white_.id);
}

Texture TextureCache::Upload(const unsigned char* rgba, int width, int height) {
  Texture t;
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

const Texture& TextureCache::Load(const std::filesystem::path& file) {
  // native() is a reference on POSIX: no string is built per lookup.
  auto it = textures_.find(file.native());
  if (it != textures_.end()) return it->second;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  Texture t = white_;
  if (px) {
    t = Upload(px, w, h);
    stbi_image_free(px);
  } else {
    Log::Error("Cannot load image " + file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
  }
  return textures_.emplace(file.native(), t).first->second;
}

const Texture& TextureCache::Get(TextureHandle handle, const TextureTable& table) {
  if (handle >= byHandle_.size()) byHandle_.resize(handle + 1, nullptr);
  const Texture*& t = byHandle_[handle];
  if (!t) t = &Load(table.path(handle));
  return *t;
}

}  // namespace dg::render

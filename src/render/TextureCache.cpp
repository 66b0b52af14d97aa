// Uploads each image file once as a GL texture; a checker stands in for one that cannot be read.
#include "render/TextureCache.h"

#include <stb_image.h>

#include "engine/log/Log.h"

namespace dg::render {

// Creates GL textures at once, so a GL context must be current before the cache is constructed.
TextureCache::TextureCache() {
  const unsigned char px[4] = {255, 255, 255, 255};
  white_ = Upload(px, 1, 1);
  // 4 x 4 cells of magenta and black, kept sharp.
  constexpr int kSide = 16, kCell = 4;
  unsigned char checker[kSide * kSide * 4];
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Pixel (0,0) is in cell sum 0 and is magenta, (4,0) in sum 1 is black, and (4,4) in sum 2
      // is magenta again.
      const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      unsigned char* p = checker + (y * kSide + x) * 4;
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  missing_ = Upload(checker, kSide, kSide);
  // Upload leaves its texture bound, so these calls replace the linear filters of the checker just
  // made.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  missing_.placeholder = true;
}

TextureCache::~TextureCache() {
  // Failed files hold copies of missing_ that share its texture id; skipping them leaves that id
  // to be deleted once, below.
  for (auto& [path, tex] : textures_)
    if (!tex.placeholder) glDeleteTextures(1, &tex.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &missing_.id);
}

// The first row given lands at v = 0, which is why the UI treats v = 0 as the top of a picture.
// The caller owns the new texture.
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

// A failure is stored under the path like a success, so the file is neither read nor logged again.
const Texture& TextureCache::Load(const std::filesystem::path& file) {
  // native() is a reference on POSIX: no string is built per lookup.
  auto it = textures_.find(file.native());
  if (it != textures_.end()) return it->second;
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds, matching what Upload expects.
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  Texture t = missing_;
  if (px) {
    t = Upload(px, w, h);
    stbi_image_free(px);
  } else {
    Log::Error("Cannot load image " + file.string() + ": " +
               (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
  }
  // References to unordered_map elements survive rehashing, so byHandle_ can keep their addresses.
  return textures_.emplace(file.native(), t).first->second;
}

// The shortcut is keyed by handle alone, so calls must keep using a table in which a handle means
// the same path. A null slot means not looked up yet.
const Texture& TextureCache::Get(TextureHandle handle, const TextureTable& table) {
  if (handle >= byHandle_.size()) byHandle_.resize(handle + 1, nullptr);
  const Texture*& t = byHandle_[handle];
  if (!t) t = handle == TextureTable::kMissing ? &missing_ : &Load(table.path(handle));
  return *t;
}

}  // namespace dg::render

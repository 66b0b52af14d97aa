// Rendered labels: each UI text or world text becomes a texture, re-rendered only when its
// glyphs, size or wrap width change, and freed when it has not been drawn for a while.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "render/FontLibrary.h"

namespace dg::render {

struct TextImage {
  GLuint texture = 0;
  int width = 0, height = 0;  // pixels
};

// How to lay one label out.
struct TextLayout {
  int pixelSize = 16;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 = one line per "\n"
  int align = 1;      // 0 left, 1 centre, 2 right
};

class TextCache {
 public:
  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The image of `text` for `owner` (whose life token tells when it is gone); `version`
  // changes when the text does.
  const TextImage& Get(const Object* owner, uint32_t version, const std::string& text, const TextLayout& layout);
  // Frees the images of owners that are gone or were not drawn in the last frames.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  int rendersThisFrame() const { return renders_; }

 private:
  struct Entry {
    std::weak_ptr<LifeToken> life;
    uint32_t version = 0;
    TextLayout layout;
    TextImage image;
    int64_t lastFrame = 0;
  };
  void Render(Entry& e, const std::string& text);

  FontLibrary& fonts_;
  std::unordered_map<const Object*, Entry> entries_;
  int64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace dg::render

// Rendered labels: each UI text or world text becomes a texture, re-rendered only when its
// glyphs, size or wrap width change, and freed when it has not been drawn for a while.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // The most bytes of one text that are rendered; a longer text shows its start followed by
  // an ellipsis. Wrapping a text of a million characters would take the frame for minutes.
  static constexpr size_t kMaxRenderedBytes = 4096;
  // The part of `text` that is rendered: all of it, or its first bytes up to the limit, cut
  // before a UTF-8 sequence rather than inside one.
  static std::string_view RenderedPart(std::string_view text);

  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The image of `text` for the label `sourceId` (never reused by another label); `version`
  // changes when the text does.
  const TextImage& Get(uint64_t sourceId, uint32_t version, std::string_view text, const TextLayout& layout);
  // Frees the images of labels that were not drawn in the last frames.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  int rendersThisFrame() const { return renders_; }

 private:
  struct Entry {
    uint32_t version = 0;
    TextLayout layout;
    TextImage image;
    int64_t lastFrame = 0;
  };
  void Render(Entry& e, std::string_view text);

  FontLibrary& fonts_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::string scratch_;
  int64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace dg::render

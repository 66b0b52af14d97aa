// Rendering labels into textures with SDL2_ttf, cached per owner.
#include "render/TextCache.h"

#include <SDL.h>

namespace dg::render {

namespace {
// Counted in EndFrame calls: a label hidden for a shorter time comes back without being rendered
// again.
constexpr int64_t kKeepFrames = 120;
}

TextCache::~TextCache() {
  for (auto& [owner, e] : entries_)
    if (e.image.texture) glDeleteTextures(1, &e.image.texture);
}

// The reference points into the map and holds until EndFrame drops the entry. Its texture is 0
// when there was nothing to draw, so callers check it.
const TextImage& TextCache::Get(uint64_t sourceId, uint32_t version, std::string_view text, const TextLayout& layout) {
  Entry& e = entries_[sourceId];
  // The text itself is not compared; new text under an unchanged version and layout keeps the old
  // image.
  bool same = e.version == version && e.layout.pixelSize == layout.pixelSize && e.layout.bold == layout.bold &&
              e.layout.wrapWidth == layout.wrapWidth && e.layout.align == layout.align;
  e.lastFrame = frame_;
  if (!same) {
    e.version = version;
    e.layout = layout;
    Render(e, text);
  }
  return e.image;
}

std::string_view TextCache::RenderedPart(std::string_view text) {
  if (text.size() <= kMaxRenderedBytes) return text;
  // text[end] is the first byte left out. If a three-byte character starts at byte 4095, byte 4096
  // is a continuation byte, so the cut moves back to 4095 and drops the character whole.
  size_t end = kMaxRenderedBytes;
  // Back over continuation bytes (10xxxxxx) to the start of the cut sequence.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void TextCache::Render(Entry& e, std::string_view text) {
  ++renders_;
  if (e.image.texture) glDeleteTextures(1, &e.image.texture);
  // Reset before the early returns, so empty text or a failed render leaves texture 0. Get has
  // already stored the version, so nothing is tried again until the version or layout changes.
  e.image = {};
  TTF_Font* font = fonts_.Get(e.layout.pixelSize, e.layout.bold);
  if (!font || text.empty()) return;
  // Alignment is state of the font object, not of the call, so it is set before each render.
  TTF_SetFontWrappedAlign(font, e.layout.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : e.layout.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_CENTER);
  const std::string_view part = RenderedPart(text);
  // White glyphs: the draw tints them with the text's colour.
  scratch_.assign(part);
  if (part.size() != text.size()) scratch_ += "\u2026";
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(0, e.layout.wrapWidth)));
  if (!s) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return;
  glGenTextures(1, &e.image.texture);
  glBindTexture(GL_TEXTURE_2D, e.image.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows, so GL is told the real row length in pixels. It goes back to 0 after the
  // upload because TextureCache::Upload relies on tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  e.image.width = rgba->w;
  e.image.height = rgba->h;
  SDL_FreeSurface(rgba);
}

// Meant to run once per frame. A label last asked for in frame 10 is freed when the counter
// reaches 131, the first difference above 120.
void TextCache::EndFrame() {
  ++frame_;
  renders_ = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A label that is gone is simply no longer drawn.
    bool gone = frame_ - it->second.lastFrame > kKeepFrames;
    if (gone) {
      if (it->second.image.texture) glDeleteTextures(1, &it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dg::render

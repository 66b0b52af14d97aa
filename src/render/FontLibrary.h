// The UI font (DejaVu Sans, at the fonts-dejavu-core path or found through fontconfig), opened
// once per pixel size.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>

namespace dg::render {

class FontLibrary {
 public:
  ~FontLibrary() { Close(); }
  // Closes every open font; must run before TTF_Quit.
  void Close();

  // Locates the font file; false with a logged error that says what to install.
  bool Init();
  // The font at `pixelSize` (clamped to 4..512), or null if it cannot be opened.
  TTF_Font* Get(int pixelSize, bool bold = false);
  const std::filesystem::path& file() const { return file_; }

  // The DejaVu Sans file on this machine, if any.
  static std::optional<std::filesystem::path> FindDejaVuSans();

 private:
  std::filesystem::path file_;
  std::filesystem::path boldFile_;  // DejaVu Sans Bold beside the regular face; empty: synthetic bold
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace dg::render

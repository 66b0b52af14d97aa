// Finds DejaVu Sans (and its bold face) and opens it once per pixel size.
#include "render/FontLibrary.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

#include "engine/log/Log.h"

namespace dg::render {

void FontLibrary::Close() {
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

std::optional<std::filesystem::path> FontLibrary::FindDejaVuSans() {
  // The packaged path first: loading fontconfig's configuration and caches costs several
  // milliseconds and a megabyte before the first frame, to find the same file.
  std::error_code ec;
  const std::filesystem::path packaged = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (std::filesystem::is_regular_file(packaged, ec)) return packaged;
  std::optional<std::filesystem::path> found;
#ifndef __EMSCRIPTEN__
  // A page has no fontconfig: its preloaded files carry the font at the packaged path.
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* family = nullptr;
      FcChar8* file = nullptr;
      // fontconfig always answers with something; only DejaVu itself will do.
      if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          std::string(reinterpret_cast<char*>(family)) == "DejaVu Sans")
        found = std::filesystem::path(reinterpret_cast<char*>(file));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
  }
#endif
  if (found && std::filesystem::is_regular_file(*found, ec)) return found;
  return std::nullopt;
}

bool FontLibrary::Init() {
  auto f = FindDejaVuSans();
  if (!f) {
    Log::Error(
        "No UI font: DejaVu Sans was not found through fontconfig or in /usr/share/fonts/truetype/dejavu. "
        "Install it with: sudo apt-get install fonts-dejavu-core");
    return false;
  }
  file_ = *f;
  std::error_code ec;
  auto bold = file_.parent_path() / "DejaVuSans-Bold.ttf";
  if (std::filesystem::is_regular_file(bold, ec)) boldFile_ = bold;
  return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto it = fonts_.find({pixelSize, bold});
  if (it != fonts_.end()) return it->second;
  const std::filesystem::path& file = bold && !boldFile_.empty() ? boldFile_ : file_;
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && !file.empty()) Log::Error("Cannot open font " + file.string() + ": " + TTF_GetError());
  if (font && bold && boldFile_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_[{pixelSize, bold}] = font;
  return font;
}

}  // namespace dg::render

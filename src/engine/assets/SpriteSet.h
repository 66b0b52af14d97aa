// A sprite set (atlas) is a folder of PNG files under the asset root, one sprite per file:
// asset path "Atlas/Common" is the folder <root>/Atlas/Common, and its sprite "btn_close" is
// <root>/Atlas/Common/btn_close.png. Each sprite covers its whole image; the pixel size is
// read from the PNG header, so names and sizes resolve without decoding pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace dg {

class SpriteSet {
 public:
  // The set at `assetPath`, or nullopt when there is no such folder (a refused path is
  // logged; a missing folder is left for the caller to report).
  static std::optional<SpriteSet> Open(std::string_view assetPath);

  const std::string& name() const { return name_; }
  const std::filesystem::path& folder() const { return folder_; }
  // The sprite `spriteName` of this set, or nullopt when the set has no such picture.
  std::optional<Sprite> Get(std::string_view spriteName) const;

  // Width and height from a PNG file's header; nullopt when it is not a readable PNG.
  static std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);

 private:
  std::string name_;
  std::filesystem::path folder_;
};

}  // namespace dg

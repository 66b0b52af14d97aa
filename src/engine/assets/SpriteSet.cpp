// Opening a sprite folder, finding a sprite's file safely, and reading its PNG size.
#include "engine/assets/SpriteSet.h"

#include <array>
#include <fstream>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"

namespace dg {

std::optional<SpriteSet> SpriteSet::Open(std::string_view assetPath) {
  if (!AssetDb::IsSafePath(assetPath)) return std::nullopt;
  std::error_code ec;
  auto folder = AssetDb::root() / std::string(assetPath);
  // Sets rasterised by the build live under the generated root.
  if (!std::filesystem::is_directory(folder, ec) && !AssetDb::generatedRoot().empty())
    folder = AssetDb::generatedRoot() / std::string(assetPath);
  if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
  SpriteSet set;
  set.folder_ = folder;
  set.name_ = std::filesystem::path(assetPath).filename().string();
  return set;
}

std::optional<Sprite> SpriteSet::Get(std::string_view spriteName) const {
  // A sprite name is one file name inside the set, never a path out of it.
  if (spriteName.empty() || spriteName.find('/') != std::string_view::npos ||
      spriteName.find('\\') != std::string_view::npos || spriteName == "." || spriteName == ".." ||
      spriteName.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::error_code ec;
  auto file = folder_ / (std::string(spriteName) + ".png");
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  Sprite s;
  s.name = std::string(spriteName);
  s.setName = name_;
  s.imagePath = file;
  if (auto size = ReadPngSize(file)) {
    s.width = size->first;
    s.height = size->second;
  } else {
    Log::Warning("Sprite image is not a readable PNG: " + file.string());
  }
  return s;
}

std::optional<std::pair<int, int>> SpriteSet::ReadPngSize(const std::filesystem::path& file) {
  // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
  std::array<unsigned char, 24> h{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[static_cast<size_t>(i)] != kSig[i]) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  auto be = [&](size_t at) {
    return static_cast<int>((uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) |
                            uint32_t(h[at + 3]));
  };
  int w = be(16), hgt = be(20);
  if (w <= 0 || hgt <= 0) return std::nullopt;
  return std::pair{w, hgt};
}

}  // namespace dg

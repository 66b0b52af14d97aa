// Numbers the image files that sprites and UI images draw from; handle 0 is "no image" (the
// plain colour), handle 1 a picture that should be there and is not (drawn as a placeholder
// that no text or colour can hide in). The backend loads each file once, by the path kept here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace dg {

using TextureHandle = uint32_t;

class TextureTable : public EngineService {
 public:
  static constexpr TextureHandle kNone = 0;
  static constexpr TextureHandle kMissing = 1;

  explicit TextureTable(Engine&) { paths_.resize(2); }

  TextureHandle Intern(const std::filesystem::path& image);
  // The image file of a handle (empty for kNone and kMissing).
  const std::filesystem::path& path(TextureHandle handle) const { return paths_[handle]; }
  size_t size() const { return paths_.size(); }

 private:
  std::vector<std::filesystem::path> paths_;
  std::unordered_map<std::string, TextureHandle> byPath_;
};

}  // namespace dg

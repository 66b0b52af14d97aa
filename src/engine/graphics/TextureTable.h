// Numbers the image files that sprites and UI images draw from; handle 0 is "no image" (the
// plain colour). The backend loads each file once, by the path kept here.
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

  explicit TextureTable(Engine&) { paths_.emplace_back(); }

  TextureHandle Intern(const std::filesystem::path& image);
  // The image file of a handle (empty for kNone).
  const std::filesystem::path& path(TextureHandle handle) const { return paths_[handle]; }
  size_t size() const { return paths_.size(); }

 private:
  std::vector<std::filesystem::path> paths_;
  std::unordered_map<std::string, TextureHandle> byPath_;
};

}  // namespace dg

// Handing out one handle per image file, by path.
#include "engine/graphics/TextureTable.h"

namespace dg {

TextureHandle TextureTable::Intern(const std::filesystem::path& image) {
  if (image.empty()) return kNone;
  auto [it, added] = byPath_.try_emplace(image.native(), static_cast<TextureHandle>(paths_.size()));
  if (added) paths_.push_back(image);
  return it->second;
}

}  // namespace dg

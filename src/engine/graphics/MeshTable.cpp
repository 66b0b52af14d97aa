// Handing out one handle per distinct mesh description.
#include "engine/graphics/MeshTable.h"

namespace dg {

MeshHandle MeshTable::Intern(const MeshDesc& desc) {
  for (size_t i = 0; i < descs_.size(); ++i)
    if (descs_[i] == desc) return static_cast<MeshHandle>(i);
  descs_.push_back(desc);
  return static_cast<MeshHandle>(descs_.size() - 1);
}

}  // namespace dg

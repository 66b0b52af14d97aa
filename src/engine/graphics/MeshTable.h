// Numbers the distinct procedural meshes of an engine, so that render lists and the backend
// name a mesh by a small handle and the backend builds each shape's vertices once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/MeshDesc.h"

namespace dg {

using MeshHandle = uint32_t;

class MeshTable : public EngineService {
 public:
  explicit MeshTable(Engine&) { descs_.reserve(32); }

  // The handle of `desc`, numbered on first sight. A scene has few distinct shapes, so a
  // search of the list beats hashing the description.
  MeshHandle Intern(const MeshDesc& desc);
  const MeshDesc& desc(MeshHandle handle) const { return descs_[handle]; }
  size_t size() const { return descs_.size(); }

 private:
  std::vector<MeshDesc> descs_;
};

}  // namespace dg

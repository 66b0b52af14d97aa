// Object templates by asset path ("Model/Box/box_red", "ui/Win_TbMsgTipWindow"), each read
// from "<asset root>/<path>.json" once per engine and kept for the engine's life.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"

namespace dg {

class PrefabCache : public EngineService {
 public:
  explicit PrefabCache(Engine&);

  // The template at `assetPath`, or null with a logged error naming the path (missing,
  // refused or malformed). A failed path is tried again on the next call.
  const Prefab* Load(std::string_view assetPath);
  // How many template files have been read (tests check templates load once).
  int filesRead() const { return filesRead_; }

 private:
  std::map<std::string, std::unique_ptr<Prefab>, std::less<>> prefabs_;
  int filesRead_ = 0;
};

namespace Prefabs {
// The current engine's template at `assetPath` (see PrefabCache::Load).
const Prefab* Load(std::string_view assetPath);
// Loads and instantiates in one go; null (error logged) when the template cannot be loaded.
GameObject* Instantiate(std::string_view assetPath, Transform* parent = nullptr);
}  // namespace Prefabs

}  // namespace dg

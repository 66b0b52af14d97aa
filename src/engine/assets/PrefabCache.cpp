// Loading each object template once, with a logged error for a missing or broken file.
#include "engine/assets/PrefabCache.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"

namespace dg {

PrefabCache::PrefabCache(Engine&) {}

// The map is asked first, and only a template that loaded fully is stored, so a hit needs no path
// check or file access. The map owns the templates and nothing here removes one, so the returned
// pointer stays valid as long as the cache.
const Prefab* PrefabCache::Load(std::string_view assetPath) {
  if (auto it = prefabs_.find(assetPath); it != prefabs_.end()) return it->second.get();
  if (!AssetDb::IsSafePath(assetPath)) return nullptr;
  auto text = AssetDb::LoadText(assetPath, {".json"});
  if (!text) {
    Log::Error("Prefab not found: " + std::string(assetPath) + " (looked for " +
               (AssetDb::root() / (std::string(assetPath) + ".json")).string() + ")");
    return nullptr;
  }
  // Counted before parsing, so a broken file counts too, and again at each retry.
  ++filesRead_;
  // The last argument turns exceptions off; bad JSON comes back as a discarded value.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("Prefab " + std::string(assetPath) + " is not valid JSON");
    return nullptr;
  }
  auto prefab = Prefab::FromJson(doc, assetPath);
  if (!prefab) return nullptr;
  const Prefab* raw = prefab.get();
  prefabs_.emplace(std::string(assetPath), std::move(prefab));
  return raw;
}

namespace Prefabs {
const Prefab* Load(std::string_view assetPath) { return Engine::Current().Service<PrefabCache>().Load(assetPath); }

GameObject* Instantiate(std::string_view assetPath, Transform* parent) {
  const Prefab* p = Load(assetPath);
  return p ? p->Instantiate(parent) : nullptr;
}
}  // namespace Prefabs

}  // namespace dg

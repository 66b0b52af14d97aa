// Loading each asset kind from its path, with a logged error for a missing one.
#include "framework/assets/LocalAssetMgr.h"

#include "engine/assets/AssetDb.h"
#include "engine/assets/PrefabCache.h"
#include "engine/assets/SpriteSet.h"
#include "engine/log/Log.h"

namespace {
// Inserts no separator, so the prefix has to end in its own slash: "Refjson/" and "levels" give
// "Refjson/levels". Both views are copied into strings first because string views have no
// operator+.
std::string Join(std::string_view prefix, std::string_view name) { return std::string(prefix) + std::string(name); }
}  // namespace

// The callback runs before this returns and receives a reference to a local string, so a callback
// that needs the text later has to copy it.
void LocalAssetMgr::Load_RefData(std::string_view name, const std::function<void(const std::string&)>& callback) {
  const std::string path = Join(basic_refdata, name);
  auto text = dg::AssetDb::LoadText(path);
  if (!text) {
    dg::Log::Error("Load_RefData: asset not found: " + path);
    return;
  }
  // Calling an empty std::function would throw, so a load without a callback does no more than
  // report a missing asset.
  if (callback) callback(*text);
}

std::optional<std::string> LocalAssetMgr::Load_RefJson(std::string_view name) {
  const std::string path = Join(basic_refjson, name);
  auto text = dg::AssetDb::LoadText(path);
  if (!text) dg::Log::Error("Load_RefJson: asset not found: " + path);
  return text;
}

const dg::Prefab* LocalAssetMgr::Load_UI(std::string_view name) {
  // The leading std::string lets the two const char* constants be joined; adding them directly
  // would not compile.
  return dg::Prefabs::Load(std::string(basic_ui) + basic_window + std::string(name));
}

const dg::Prefab* LocalAssetMgr::LoadUITemplate(std::string_view name) {
  return dg::Prefabs::Load(Join(basic_ui, name));
}

const dg::Prefab* LocalAssetMgr::LoadTemplate(std::string_view path) { return dg::Prefabs::Load(path); }

std::shared_ptr<const dg::Sprite> LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
  auto set = dg::SpriteSet::Open(Join(basic_atlas, pack));
  if (!set) {
    dg::Log::Error("Load_UISprite: spriteAtlas = " + std::string(pack) + ", failed!");
    return nullptr;
  }
  auto sprite = set->Get(name);
  if (!sprite) {
    dg::Log::Error("Load_UISprite: sprite = " + std::string(name) + ", failed!");
    return nullptr;
  }
  // Each call builds a new Sprite object, so loading the same name twice yields two different
  // pointers.
  return std::make_shared<const dg::Sprite>(std::move(*sprite));
}

std::optional<std::filesystem::path> LocalAssetMgr::Load_Music(std::string_view name) {
  const std::string path = Join(basic_music, name);
  auto file = dg::AssetDb::Resolve(path, {".ogg", ".wav", ".mp3"});
  if (!file) dg::Log::Error("Load_Music: asset not found: " + path);
  return file;
}

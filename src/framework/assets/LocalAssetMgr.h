// Asset kinds to asset paths: reference tables under "refdata/", JSON documents under
// "Refjson/", window templates "ui/Win_<name>", sprites from the sprite set "Atlas/<pack>",
// sounds under "Sound/". Object templates sit at their path from the asset root.
// Every loader logs an error naming the asset path when the asset is missing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "framework/core/Singleton.h"

namespace dg {
class Prefab;
}

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  static constexpr const char* basic_ui = "ui/";
  static constexpr const char* basic_refdata = "refdata/";
  static constexpr const char* basic_music = "Sound/";
  static constexpr const char* basic_refjson = "Refjson/";
  static constexpr const char* basic_atlas = "Atlas/";
  // Window templates are "ui/Win_" + the window's name.
  static constexpr const char* basic_window = "Win_";

  // Hands the text of "refdata/<name>" to `callback`; nothing when it is missing.
  void Load_RefData(std::string_view name, const std::function<void(const std::string&)>& callback);
  std::optional<std::string> Load_RefJson(std::string_view name);
  // The window template "ui/Win_<name>".
  const dg::Prefab* Load_UI(std::string_view name);
  // A user-interface template below "ui/" (masks, close catchers, the screen transition).
  const dg::Prefab* LoadUITemplate(std::string_view name);
  // A scene-object template by its path from the asset root ("Model/Bullet/bullet_red").
  const dg::Prefab* LoadTemplate(std::string_view path);
  // The sprite `name` of the set "Atlas/<pack>"; null with the logged error when missing.
  std::shared_ptr<const dg::Sprite> Load_UISprite(std::string_view pack, std::string_view name);
  // The sound file of "Sound/<name>" (.ogg, .wav or .mp3).
  std::optional<std::filesystem::path> Load_Music(std::string_view name);

 private:
  friend class Singleton<LocalAssetMgr>;
  LocalAssetMgr() = default;
};

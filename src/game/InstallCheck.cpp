// Start-up check of the window and scene templates under the asset root.
#include "game/InstallCheck.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/window/LoadingWindow.h"
#include "framework/window/TbMsgTipWindow.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/RateWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/sign/SignWindow.h"

namespace {

struct Needed {
  std::string path;         // asset path, without ".json"
  std::string_view window;  // the window component the template must carry, or empty
};

std::vector<Needed> NeededFiles() {
  std::vector<Needed> files;
  for (std::string_view w :
       {MainWindow::kTypeName, BattleWindow::kTypeName, GameOverWindow::kTypeName, NewbiePackWindow::kTypeName,
        PauseWindow::kTypeName, ADRewardsWindow::kTypeName, RateWindow::kTypeName, CollectWindow::kTypeName,
        SignWindow::kTypeName, LoadingWindow::kTypeName, TbMsgTipWindow::kTypeName, LocalRewardAdWindow::kTypeName,
        SettingsWindow::kTypeName, ShopWindow::kTypeName})
    files.push_back({"ui/Win_" + std::string(w), w});
  for (const char* t :
       {"ui/WindowMask", "ui/WindowChangeMask", "ui/WindowClose", "Map/Map", "Map/Map/bg_1", "Map/Map/bg_2",
        "Map/Map/bg_3", "Model/MainUI_scene", "Model/BoxEnter", "Model/conveyor", "Model/Dragon/body",
        "Model/Dragon/RandomItem", "Model/Dragon/PrincessRoot", "Model/Dragon/dragonHead", "Model/Dragon/BossHead",
        "Model/Dragon/dragontail", "refdata/LevelConfig", "refdata/theme0"})
    files.push_back({t, {}});
  // Baskets, bullets, turret symbols and the break effects come in every colour.
  for (const char* colour : {"red", "yellow", "blue", "green", "purple", "orange", "pink", "brown"})
    for (const char* kind : {"Model/Box/box_", "Model/Bullet/bullet_", "Model/Symbol/symbol_", "Particle/breakFX_"})
      files.push_back({kind + std::string(colour), {}});
  return files;
}

bool CarriesComponent(const nlohmann::json& doc, std::string_view type) {
  auto it = doc.find("components");
  if (it == doc.end() || !it->is_array()) return false;
  for (const auto& c : *it)
    if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}

// What is wrong with one needed file; nullopt when it reads. `missing` tells a file that is
// not there at all from one that is damaged.
std::optional<std::string> FileProblem(const Needed& f, bool& missing) {
  const std::string name = f.path + ".json";
  missing = false;
  auto text = dg::AssetDb::LoadText(f.path, {".json"});
  if (!text) {
    missing = true;
    return name + " is missing";
  }
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return name + " is damaged: it does not read";
  if (!f.window.empty() && !CarriesComponent(doc, f.window))
    return name + " is damaged: it carries no " + std::string(f.window);
  return std::nullopt;
}

}  // namespace

namespace InstallCheck {

std::optional<std::string> Refusal() {
  const auto files = NeededFiles();
  std::vector<std::string> problems;
  size_t missing = 0;
  for (const Needed& f : files) {
    bool gone = false;
    if (auto p = FileProblem(f, gone)) {
      problems.push_back(*p);
      missing += gone;
    }
  }
  if (problems.empty()) return std::nullopt;
  const std::string root = dg::AssetDb::root().string();
  if (missing == files.size())
    return "The folder " + root + " is not the game's assets: it has none of the game's templates (" +
           files.front().path + ".json and " + std::to_string(files.size() - 1) + " more)";
  for (const auto& p : problems) dg::Log::Error("Asset " + p);
  return "The game's assets in " + root + " are damaged: " + problems.front() +
         (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more, see the log)" : "");
}

}  // namespace InstallCheck

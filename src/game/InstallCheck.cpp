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

// Reads a template without building it: whether it is one JSON object, and which component
// types its top-level "components" list carries. The check reads every template at start-up,
// before the first frame, and only needs these two answers.
class TemplateScan final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TemplateScan(std::string_view wanted) : wanted_(wanted) {}
  bool carries() const { return carries_; }
  bool rootIsObject() const { return rootIsObject_; }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool string(string_t& text) override {
    if (typeKey_ && inComponents_ && depth_ == kComponentDepth && text == wanted_) carries_ = true;
    return Value();
  }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    const bool components = componentsKey_ && depth_ == 1;
    Open(false);
    if (components) inComponents_ = true;
    return true;
  }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    componentsKey_ = depth_ == 1 && name == "components";
    typeKey_ = depth_ == kComponentDepth && name == "type";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Root object, the components array, one component.
  static constexpr int kComponentDepth = 3;
  bool Value() {
    componentsKey_ = typeKey_ = false;
    return true;
  }
  bool Open(bool object) {
    if (depth_ == 0) rootIsObject_ = object;
    ++depth_;
    Value();
    return true;
  }
  bool Close() {
    --depth_;
    if (depth_ == 1) inComponents_ = false;
    return true;
  }
  std::string_view wanted_;
  int depth_ = 0;
  bool rootIsObject_ = false;
  bool componentsKey_ = false;
  bool typeKey_ = false;
  bool inComponents_ = false;
  bool carries_ = false;
};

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
  TemplateScan scan(f.window);
  if (!nlohmann::json::sax_parse(*text, &scan) || !scan.rootIsObject()) return name + " is damaged: it does not read";
  if (!f.window.empty() && !scan.carries()) return name + " is damaged: it carries no " + std::string(f.window);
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

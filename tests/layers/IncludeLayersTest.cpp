// The include directions between modules: every #include "..." of src/ and tools/ must go to
// its own module or to one its row of the table below allows. The table itself has no
// circle, so no chain of allowed includes leads back to where it started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Module → modules it may include. "engine/*" stands for every engine module; the engine's
// own rows say exactly which of them lie below. A module is a folder of src/engine, a folder
// of src, or a folder of tools. Files directly in src/engine ("engine") sit above all engine
// modules. The composition root ("game": the start-up order, the type registration and the
// cross-layer hooks, which name every manager, window and component) sits above the game it starts.
const std::map<std::string, std::set<std::string>>& Table() {
  static const std::map<std::string, std::set<std::string>> table = {
      {"engine/math", {}},
      {"engine/log", {}},
      {"engine/io", {"engine/math", "engine/log"}},
      {"engine/time", {"engine/math", "engine/log"}},
      {"engine/scene", {"engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/store", {"engine/io", "engine/log"}},
      {"engine/core", {"engine/scene", "engine/store", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/backend", {"engine/core", "engine/log"}},
      {"engine/physics", {"engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/spline", {"engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/tween",
       {"engine/spline", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/assets", {"engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/audio",
       {"engine/assets", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/anim",
       {"engine/assets", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/graphics",
       {"engine/assets", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/fx",
       {"engine/graphics", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log", "engine/io"}},
      {"engine/ui",
       {"engine/graphics", "engine/assets", "engine/core", "engine/scene", "engine/time", "engine/math", "engine/log",
        "engine/io"}},
      {"engine/input",
       {"engine/ui", "engine/physics", "engine/graphics", "engine/core", "engine/scene", "engine/time", "engine/math",
        "engine/log", "engine/io"}},
      {"engine", {"engine/*"}},
      {"render", {"engine/*"}},
      {"levelmodel", {"engine/*", "engine"}},
      // The game: plain managers at the bottom, the battle and its dragons above them, the
      // screens above those; the composition root above everything it starts.
      {"framework", {"engine/*", "engine"}},
      {"progression", {"framework", "levelmodel", "engine/*", "engine"}},
      {"services", {"progression", "framework", "levelmodel", "engine/*", "engine"}},
      {"dragon", {"services", "progression", "framework", "levelmodel", "engine/*", "engine"}},
      {"battle", {"dragon", "services", "progression", "framework", "levelmodel", "engine/*", "engine"}},
      {"ui", {"battle", "dragon", "services", "progression", "framework", "levelmodel", "engine/*", "engine"}},
      {"game", {"ui", "battle", "dragon", "services", "progression", "framework", "levelmodel", "engine/*", "engine"}},
      {"app",
       {"render", "game", "ui", "battle", "dragon", "services", "progression", "framework", "levelmodel", "engine/*",
        "engine"}},
      {"tools/levelmodel", {"levelmodel", "engine/*", "engine"}},
      {"tools/levelcheck", {"tools/levelgen", "levelmodel", "engine/*", "engine"}},
      {"tools/levelgen", {"progression", "levelmodel", "engine/*", "engine"}},
      {"tools/soundgen", {"framework", "engine/*", "engine"}},
  };
  return table;
}

bool Allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  auto row = Table().find(from);
  if (row == Table().end()) return false;
  if (row->second.count(to)) return true;
  return to.rfind("engine/", 0) == 0 && row->second.count("engine/*");
}

// The module of a path relative to the repository ("src/engine/ui/Image.h" → "engine/ui"),
// or of an include target relative to src ("engine/ui/Image.h"); empty when it names none.
std::string ModuleOfSourcePath(const std::string& underSrc) {
  auto first = underSrc.find('/');
  if (first == std::string::npos) return {};
  std::string top = underSrc.substr(0, first);
  auto second = underSrc.find('/', first + 1);
  if (top == "engine") return second == std::string::npos ? "engine" : underSrc.substr(0, second);
  return top;
}

std::string ModuleOfFile(const std::string& relative) {
  if (relative.rfind("src/", 0) == 0) return ModuleOfSourcePath(relative.substr(4));
  if (relative.rfind("tools/", 0) == 0) {
    auto slash = relative.find('/', 6);
    return slash == std::string::npos ? std::string{} : relative.substr(0, slash);
  }
  return {};
}

struct Include {
  std::string file;    // relative to the repository
  std::string target;  // as written between the quotes
  int line;
};

// One problem per include that goes where the table does not allow, or that names no
// module and no file beside its own.
std::vector<std::string> Violations(const std::vector<Include>& includes, const fs::path& root) {
  std::vector<std::string> problems;
  for (const Include& inc : includes) {
    std::string from = ModuleOfFile(inc.file);
    std::string where = inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
    if (!Table().count(from)) {
      problems.push_back(where + ": module " + (from.empty() ? "(none)" : from) + " has no row in the table");
      continue;
    }
    if (fs::exists(root / fs::path(inc.file).parent_path() / inc.target)) continue;  // beside the including file
    std::string to = ModuleOfSourcePath(inc.target);
    bool known = Table().count(to) > 0;
    // A tool's headers are included from the tool's folder ("core/BlockGraph.h").
    for (const auto& [tool, _] : Table())
      if (!known && tool.rfind("tools/", 0) == 0 && fs::exists(root / tool / inc.target)) to = tool, known = true;
    if (!known) {
      problems.push_back(where + ": names no module");
    } else if (!Allowed(from, to)) {
      problems.push_back(where + ": " + from + " may not include " + to);
    }
  }
  return problems;
}

// The quoted target of an `#include "..."` line, or empty.
std::string QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return {};
  size_t end = line.find('"', i + 1);
  return end == std::string::npos ? std::string{} : line.substr(i + 1, end - i - 1);
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  std::vector<Include> out;
  for (const char* top : {"src", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
      std::ifstream in(entry.path());
      std::string text;
      int n = 0;
      while (std::getline(in, text)) {
        ++n;
        std::string target = QuotedInclude(text);
        if (!target.empty()) out.push_back({fs::relative(entry.path(), root).generic_string(), target, n});
      }
    }
  }
  return out;
}

TEST(IncludeLayers, EveryIncludeGoesAnAllowedWay) {
  const fs::path root = DG_SOURCE_ROOT;
  auto includes = ReadIncludes(root);
  ASSERT_GT(includes.size(), 500u) << "the sources were not found under " << root;
  std::string report;
  for (const auto& p : Violations(includes, root)) report += p + "\n";
  EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeLayers, TheTableHasNoCircle) {
  // Depth-first search over the allowed directions, "engine/*" standing for every engine row.
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::string circle;
  std::function<void(const std::string&)> visit = [&](const std::string& m) {
    state[m] = 1;
    path.push_back(m);
    for (const auto& [to, _] : Table()) {
      if (to == m || !Allowed(m, to) || !circle.empty()) continue;
      if (state[to] == 1) {
        for (const auto& p : path) circle += p + " → ";
        circle += to;
      } else if (state[to] == 0) {
        visit(to);
      }
    }
    path.pop_back();
    state[m] = 2;
  };
  for (const auto& [m, _] : Table())
    if (state[m] == 0) visit(m);
  EXPECT_TRUE(circle.empty()) << circle;
}

TEST(IncludeLayers, UpwardAndCircularIncludesAreCaught) {
  const fs::path root = DG_SOURCE_ROOT;
  struct Case {
    Include include;
    bool allowed;
  };
  const Case cases[] = {
      {{"src/engine/ui/Image.cpp", "engine/graphics/TextureTable.h", 1}, true},
      {{"src/engine/graphics/Camera.cpp", "engine/ui/Canvas.h", 1}, false},       // graphics below ui
      {{"src/engine/scene/GameObject.cpp", "engine/core/Engine.h", 1}, false},    // scene below core
      {{"src/engine/assets/Prefab.cpp", "engine/EngineComponents.h", 1}, false},  // the top registers
      {{"src/engine/core/Engine.cpp", "framework/core/Singleton.h", 1}, false},   // the engine knows no game
      {{"src/render/Backend.cpp", "engine/graphics/SceneRenderList.h", 1}, true},
      {{"src/render/Backend.cpp", "framework/window/WindowMgr.h", 1}, false},
      {{"src/framework/window/WindowMgr.cpp", "progression/level/LevelMgr.h", 1}, false},
      {{"src/game/Launch.cpp", "progression/level/LevelMgr.h", 1}, true},
      {{"src/game/GameTypes.cpp", "ui/sign/SignWindow.h", 1}, true},
      {{"src/ui/MainWindow.cpp", "game/GameHooks.h", 1}, false},  // nothing below includes the root
      {{"src/framework/window/WindowInfo.cpp", "ui/sign/SignWindow.h", 1}, false},
      {{"src/services/sign/SignMgr.cpp", "progression/level/LevelMgr.h", 1}, true},
      {{"src/progression/level/LevelInfo.cpp", "services/ads/MyAdManager.h", 1}, false},  // services read the level
      {{"src/services/sign/SignMgr.cpp", "ui/sign/SignWindow.h", 1}, false},
      {{"src/levelmodel/LevelMgr.cpp", "progression/level/LevelMgr.h", 1}, false},
      {{"src/ui/MainWindow.cpp", "battle/CastleViewMgr.h", 1}, true},
      {{"src/battle/CastleViewMgr.cpp", "ui/MainWindow.h", 1}, false},
      {{"src/engine/newfolder/Thing.cpp", "engine/math/Vector3.h", 1}, false},  // a new module needs a row
      {{"src/engine/math/Vector3.h", "NoSuchFile.h", 1}, false},
      {{"tools/levelcheck/LevelChecker.cpp", "core/BlockGraph.h", 1}, true},
      {{"tools/levelgen/core/MapGenerator.cpp", "LevelChecker.h", 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Violations({c.include}, root).empty(), c.allowed) << c.include.file << " → " << c.include.target;
}

}  // namespace

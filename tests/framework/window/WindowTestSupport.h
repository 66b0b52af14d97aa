// Window tests run against a temporary asset folder: the game's own UI templates plus small
// test windows whose hooks count their calls.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/WindowMgr.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace dgtest {

// Builds the asset folder and the windows that window tests open. The fixture's constructor copies
// the game's templates, writes one template per test window, makes the folder the AssetDb root and
// registers the matching component types. Each test window hands its own type through
// CountingWindow to BaseWindowWrapper, and its hooks add to plain counters that a test reads
// afterwards.
template <class T>
class CountingWindow : public BaseWindowWrapper<T> {
 public:
  int preOpens = 0, opens = 0, closes = 0, msgs = 0;
  void OnPreOpen() override { ++preOpens; }
  void OnOpen() override { ++opens; }
  // The override hides the base hook, so it has to pass the call on; without that, BaseWindow's
  // own closing work would be skipped.
  void OnClose() override {
    ++closes;
    BaseWindow::OnClose();
  }
  // A balance and not a total: InitMsg adds one and ClearMsg takes one off, so 0 means the calls
  // were paired and 2 means two inits without a clear.
  void InitMsg() override { ++msgs; }
  void ClearMsg() override { --msgs; }
};

class TestWinA : public CountingWindow<TestWinA> {
  DG_COMPONENT(TestWinA)
};
class TestWinB : public CountingWindow<TestWinB> {
  DG_COMPONENT(TestWinB)
};
class TestWinC : public CountingWindow<TestWinC> {
  DG_COMPONENT(TestWinC)
};
class TestWinD : public CountingWindow<TestWinD> {
  DG_COMPONENT(TestWinD)
};

class WindowTest : public GameTest {
 protected:
  WindowTest() {
    std::filesystem::create_directories(assets.path() / "ui");
    // The iteration is not recursive and copy_file throws on a target that exists, so the source
    // ui folder has to stay flat.
    for (auto& f : std::filesystem::directory_iterator(std::filesystem::path(DG_SOURCE_ASSETS) / "ui"))
      std::filesystem::copy_file(f.path(), assets.path() / "ui" / f.path().filename());
    WriteWindow("TestWinA",
                R"("group": 2, "mask": true, "openAnimType": "Scale", "closeAnimType": "Alpha", "animTime": 0.5)");
    WriteWindow("TestWinB", R"("group": 2, "mask": true, "color": [0, 0, 0, 0.6])");
    WriteWindow("TestWinC", R"("group": 3, "windowType": "Modal", "mask": true)");
    // The only test window with content: its panel leaves screen area around it, which is what
    // closeOnEmpty needs.
    WriteWindow("TestWinD", R"("closeOnEmpty": true)", true);
    // Has neither a WindowInfo nor a component named after the window.
    assets.Write("ui/Win_NoScript.json", R"({"name": "Win_NoScript", "components": [{"type": "RectTransform"}]})");
    dg::AssetDb::SetRoot(assets.path());
    dg::ComponentRegistry::Register<TestWinA>();
    dg::ComponentRegistry::Register<TestWinB>();
    dg::ComponentRegistry::Register<TestWinC>();
    dg::ComponentRegistry::Register<TestWinD>();
  }

  // A window filling the screen; with `content`, a 400 × 400 panel in its middle.
  void WriteWindow(const std::string& name, const std::string& info, bool content = false) {
    std::string children = content ? R"(, "children": [{"name": "Root", "components": [
        {"type": "RectTransform", "properties": {"sizeDelta": [400, 400]}}, {"type": "Image"}]}])"
                                   : "";
    // The name goes in three times: "TestWinA" gives the file ui/Win_TestWinA.json, the root
    // object Win_TestWinA and the component type TestWinA. The info text is pasted between the
    // braces of the WindowInfo properties, so it must be bare JSON members without braces of their
    // own.
    assets.Write("ui/Win_" + name + ".json", R"({"name": "Win_)" + name + R"(", "layer": "UI", "components": [
                     {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                     {"type": "WindowInfo", "properties": {)" +
                                                 info + R"(}},
                     {"type": ")" + name + R"("}])" +
                                                 children + "}");
  }

  WindowMgr& mgr() { return WindowMgr::Instance(); }

  TempDir assets;
};

}  // namespace dgtest

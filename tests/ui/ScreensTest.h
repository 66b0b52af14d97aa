// Fixture for the game's screens: the real start-up on a private store, the recording SDK with
// short advertisements, taps through the input path, and a recorder of bus messages.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/TbMsgTipWindow.h"
#include "framework/window/WindowMgr.h"
#include "game/GameHooks.h"
#include "game/Launch.h"
#include "progression/level/LevelMgr.h"
#include "services/ServicesTest.h"
#include "ui/BattleQueries.h"

namespace dgtest {

class ScreensTest : public ServicesTest {
 protected:
  ScreensTest() {
    sdk->adSettings.seconds = 1;
    BattleQueries::hasCanUseBasket = [this] { return canUseBasket; };
    BattleQueries::hasUnlockFullTurret = [this] { return fullTurrets; };
  }

  // Starts the game with the stored level index `level` (0 goes straight into a battle).
  void Boot(int level) {
    LocalSave::SetInt("ROOM_CUR_LEVEL", level);
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    // The loading screen fades out over the first screen and catches taps until it is gone.
    StepSeconds(0.5f);
  }
  bool IsOpen(std::string_view name) { return WindowMgr::Instance().IsOpen(std::string(name)); }
  std::string TipText() {
    TbMsgTipWindow* tip = TbMsgTipWindow::Instance();
    return tip && tip->hasOpen && tip->txtTitle ? tip->txtTitle->text() : std::string();
  }
  // Taps a button; false when it is missing, hidden or not hit.
  // One frame first lets the bars lay out buttons shown a moment ago.
  bool TapButton(dg::Button* b) {
    Step();
    return b && b->gameObject()->activeInHierarchy() && Tap(b);
  }
  void Back() {
    engine().Service<dg::InputSystem>().Push(dg::KeyEvent::Back);
    Step();
  }
  // Records every message of `type` from now on, with its arguments.
  std::vector<MsgArgs>& Record(SendType type) {
    records_.push_back({});
    auto* list = &records_.back();
    Send::RegisterMsg(type, BroadcastCallBack(list, "record", [list](const MsgArgs& a) { list->push_back(a); }));
    return *list;
  }
  // Whether every piece of a control is drawn greyed (and there is one).
  bool DrawnGreyed(const dg::Transform* control) {
    auto& ui = engine().Service<dg::UiSystem>();
    ui.Refresh();
    int drawn = 0, grey = 0;
    for (const dg::UiDrawItem& item : ui.drawList())
      for (const dg::Transform* t = item.graphic->transform(); t; t = t->parent())
        if (t == control) {
          ++drawn;
          grey += item.greyed ? 1 : 0;
          break;
        }
    EXPECT_GT(drawn, 0);
    return drawn > 0 && grey == drawn;
  }
  int CurLevel() { return LevelMgr::Instance().levelInfo->CurLevel(); }

  bool canUseBasket = true;
  bool fullTurrets = false;

 private:
  std::list<std::vector<MsgArgs>> records_;
};

}  // namespace dgtest

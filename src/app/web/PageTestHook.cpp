// What the page's checks read of the game, through Module.dgTestState(): the level, whether
// the board takes taps, and each basket of the pile with where a finger would press it.
#include <emscripten.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayBot.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/persistence/LocalSave.h"
#include "progression/level/LevelInfo.h"

namespace {
nlohmann::json Baskets(CastleView& view) {
  nlohmann::json out = nlohmann::json::array();
  std::vector<BasketView*> baskets;
  (view.BasketPile ? view.BasketPile->gameObject() : view.ItemGo)->GetComponentsInChildren(baskets);
  for (BasketView* b : baskets) {
    if (!b->BodyGo || !b->BodyGo->activeInHierarchy()) continue;
    dg::Vector2 point;
    const bool onScreen = AutoplayBot::TapPoint(*b, point);
    BasketView* blocker = nullptr;
    out.push_back({{"used", b->HasUse()},
                   {"free", b->IsEnable && !b->HasUse() && onScreen && AutoplayBot::WayIsClear(*b, &blocker)},
                   {"x", point.x},
                   {"y", point.y}});
  }
  return out;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* dg_test_state() {
  static std::string text;
  nlohmann::json state;
  state["level"] = LocalSave::GetInt(LevelInfo().CUR_LEVEL_KEY, 0);
  state["boardOpen"] = AutoplayBot::BoardIsOpen();
  // Screen points are drawable pixels from the bottom-left corner.
  const dg::Vector2 screen = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  state["screen"] = {screen.x, screen.y};
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  state["baskets"] = view && view->ItemGo ? Baskets(*view) : nlohmann::json::array();
  state["freeSlots"] = view && view->turretCacheProxy ? AutoplayBot::FreeSlots(*view) : 0;
  text = state.dump();
  return text.c_str();
}

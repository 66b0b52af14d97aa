// What the page's checks read of the game, through Module.dgTestState(): the level, whether
// the board takes taps, each basket of the pile with where a finger would press it, and the
// boxes of the buttons on screen.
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
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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

// Every button drawn now, with its box on screen.
nlohmann::json Controls(dg::UiSystem& ui) {
  nlohmann::json out = nlohmann::json::array();
  ui.Refresh();
  for (const dg::UiDrawItem& item : ui.drawList()) {
    dg::GameObject* go = item.graphic ? item.graphic->gameObject() : nullptr;
    auto* rect = go ? dynamic_cast<dg::RectTransform*>(go->transform()) : nullptr;
    if (!rect || item.alpha <= 0 || !go->GetComponent<dg::Button>()) continue;
    dg::Vector3 c[4];
    rect->GetWorldCorners(c);
    out.push_back({{"name", go->name()}, {"x", c[0].x}, {"y", c[0].y}, {"w", c[2].x - c[0].x}, {"h", c[2].y - c[0].y}});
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
  auto& ui = dg::Engine::Current().Service<dg::UiSystem>();
  const dg::Vector2 screen = ui.screenSize();
  state["screen"] = {screen.x, screen.y};
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  state["baskets"] = view && view->ItemGo ? Baskets(*view) : nlohmann::json::array();
  state["controls"] = Controls(ui);
  state["freeSlots"] = view && view->turretCacheProxy ? AutoplayBot::FreeSlots(*view) : 0;
  text = state.dump();
  return text.c_str();
}

// Taps land on what the player sees: on every shipped map, a tap at the middle of an enabled
// basket's drawn top face or of its side facing the camera picks the basket whose drawn box the
// finger's line of sight meets first; that is the basket itself wherever the point shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BasketParkView.h"
#include "battle/BasketTransportView.h"
#include "battle/BattleTest.h"
#include "engine/input/ClickEventProxy.h"
#include "levelmodel/map/BattleLayout.h"
#include "levelmodel/map/LayerTypeData.h"

namespace {

// Every shipped map document: the 70 map ids' and the later visits' own ("LevelMap_10_at81"),
// each with the map id it belongs to and the level index of its visit.
struct MapDocument {
  std::string name;
  int mapId = 0;
  std::optional<int> visit;
  bool operator<(const MapDocument& o) const { return name < o.name; }
};

std::vector<MapDocument> ShippedMapDocuments() {
  std::vector<MapDocument> docs;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(DG_SOURCE_ASSETS) + "/Refjson")) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("LevelMap_", 0) != 0) continue;
    const size_t at = name.find("_at");
    docs.push_back({name, std::stoi(name.substr(9)),
                    at == std::string::npos ? std::nullopt : std::optional<int>(std::stoi(name.substr(at + 3)))});
  }
  std::sort(docs.begin(), docs.end());
  return docs;
}

LayerTypeData ShippedMap(const std::string& document) {
  const std::string path = std::string(DG_SOURCE_ASSETS) + "/Refjson/" + document + ".json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  auto map = LayerTypeData::FromJsonText(text.str(), path);
  EXPECT_TRUE(map.has_value()) << path;
  return map ? *map : LayerTypeData{};
}

// Where the line from `eye` through `target` enters a basket's drawn box, as a fraction of the
// way to `target`; the box is taken from the template's measures, not from any collider.
std::optional<float> EntryAlongSight(const BasketView& b, const dg::Vector3& eye, const dg::Vector3& target) {
  const dg::Vector3 o = b.BoxTr->InverseTransformPoint(eye);
  const dg::Vector3 d = b.BoxTr->InverseTransformPoint(target) - o;
  constexpr float half = BattleLayout::kBasketWidth * 0.5f;
  const float lo[3] = {-half, 0, -half}, hi[3] = {half, BattleLayout::kBasketWallHeight, half};
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  float enter = 0, leave = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ds[i]) < 1e-9f) {
      if (os[i] < lo[i] || os[i] > hi[i]) return std::nullopt;
      continue;
    }
    float a = (lo[i] - os[i]) / ds[i], c = (hi[i] - os[i]) / ds[i];
    if (a > c) std::swap(a, c);
    enter = std::max(enter, a);
    leave = std::min(leave, c);
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

class BasketTapTest : public dgtest::BattleTest {
 protected:
  struct Tally {
    int taps = 0;
    int hidden = 0;  // the point lies behind another basket's drawn box
    int misses = 0;  // the tap went elsewhere than to the first drawn box on the line of sight
    int basketsMissed = 0;
    std::vector<std::string> examples;
  };

  // Every basket on the board that can take a tap.
  std::vector<BasketView*> Board() {
    std::vector<BasketView*> all;
    view().ItemGo->GetComponentsInChildren(all);
    std::erase_if(all, [](BasketView* b) { return b->HasUse() || !b->BodyGo->activeInHierarchy(); });
    return all;
  }

  // The basket whose drawn box the line of sight to `point` meets first.
  static BasketView* FirstInSight(const std::vector<BasketView*>& board, const dg::Vector3& eye,
                                  const dg::Vector3& point) {
    BasketView* first = nullptr;
    float nearest = 2;
    for (BasketView* b : board) {
      const std::optional<float> t = EntryAlongSight(*b, eye, point);
      if (t && *t < nearest) {
        nearest = *t;
        first = b;
      }
    }
    return first;
  }

  // Taps both points of each target through the input system. The baskets' own handlers are
  // set aside meanwhile, so nothing flies and the board stays as it is for the next tap.
  void TapAll(const std::vector<BasketView*>& targets, const std::string& where, Tally& tally) {
    const std::vector<BasketView*> board = Board();
    BasketView* picked = nullptr;
    std::vector<std::pair<dg::ClickEventProxy*, std::function<void()>>> saved;
    for (BasketView* b : board) {
      auto* proxy = b->BodyGo->GetComponent<dg::ClickEventProxy>();
      saved.emplace_back(proxy, proxy->clickEvent);
      proxy->clickEvent = [&picked, b] { picked = b; };
    }
    const dg::Vector3 eye = Eye();
    for (size_t i = 0; i < targets.size(); ++i) {
      BasketView* b = targets[i];
      const int missesBefore = tally.misses;
      const BasketTapPoints points = TapPointsOf(*b, eye);
      for (const auto& [face, point] : {std::pair{"top", points.top}, std::pair{"side", points.side}}) {
        BasketView* expected = FirstInSight(board, eye, point);
        if (expected != b) ++tally.hidden;
        picked = nullptr;
        Tap(point);
        ++tally.taps;
        if (picked == expected) continue;
        ++tally.misses;
        if (tally.examples.size() < 12)
          tally.examples.push_back(where + " basket " + std::to_string(i) + " " + face + ": " + Name(picked) +
                                   " took it, " + Name(expected) + " is drawn there");
      }
      tally.basketsMissed += tally.misses > missesBefore;
    }
    for (auto& [proxy, handler] : saved) proxy->clickEvent = handler;
  }

  static std::string Name(const BasketView* b) {
    if (!b) return "nothing";
    const dg::Vector3 p = b->transform()->position();
    std::ostringstream s;
    s << b->gameObject()->name() << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
  }

  static std::vector<BasketView*> Enabled(const std::vector<BasketView*>& list) {
    std::vector<BasketView*> out;
    for (BasketView* b : list)
      if (b->IsEnable && !b->HasUse() && b->BodyGo->activeInHierarchy()) out.push_back(b);
    return out;
  }

  static std::string Report(const Tally& t) {
    std::string s = std::to_string(t.misses) + " of " + std::to_string(t.taps) + " taps missed, on " +
                    std::to_string(t.basketsMissed) + " baskets";
    for (const std::string& e : t.examples) s += "\n  " + e;
    return s;
  }
};

TEST_F(BasketTapTest, EveryEnabledBasketOfEveryShippedMapTakesTapsOnItsDrawnBox) {
  Boot(0);
  Tally pile, parks, belt;
  int hiddenTops = 0;
  const auto documents = ShippedMapDocuments();
  ASSERT_GE(documents.size(), 70u);
  for (const MapDocument& document : documents) {
    LoadMap(ShippedMap(document.name), document.mapId, document.visit);
    ClearChain();
    BasketLayer& layer = *view().BasketPile->basketLayer;
    const std::string& where = document.name;
    const std::vector<BasketView*> enabled = Enabled(layer.basketList);
    const std::vector<BasketView*> board = Board();
    for (BasketView* b : enabled) hiddenTops += FirstInSight(board, Eye(), TapPointsOf(*b, Eye()).top) != b;
    TapAll(enabled, where, pile);

    // A park puts its first basket out once the pile baskets standing in its exit have gone.
    for (size_t p = 0; p < layer.basketParkList.size(); ++p) {
      BasketParkView* park = layer.basketParkList[p];
      for (BasketView* b : std::vector<BasketView*>(park->forwardBasketList))
        b->transform()->SetPosition({100.0f + static_cast<float>(p), 0, 100});
    }
    if (!layer.basketParkList.empty()) {
      StepSeconds(0.5f);
      std::vector<BasketView*> out;
      for (BasketParkView* park : layer.basketParkList)
        for (BasketView* b : park->outBasketList) out.push_back(b);
      EXPECT_EQ(out.size(), layer.basketParkList.size()) << where;
      TapAll(Enabled(out), where + " park", parks);
    }
    // The belt carries a few baskets once it has run a while.
    if (layer.transportView) {
      StepSeconds(6);
      const std::vector<BasketView*> riding = Enabled(layer.transportView->basketList);
      EXPECT_GE(riding.size(), 2u) << where;
      TapAll(riding, where + " conveyor", belt);
    }
  }
  EXPECT_GT(pile.taps, 2000);
  EXPECT_GT(parks.taps, 40);
  EXPECT_GT(belt.taps, 20);
  // Every enabled basket shows its top; a side may hide behind the basket just in front (the
  // late piles, packed into a patch by the turret row, hide about a quarter of the sides), and
  // that basket takes the tap.
  EXPECT_EQ(hiddenTops, 0);
  EXPECT_LT(pile.hidden, pile.taps / 6);
  EXPECT_EQ(pile.misses, 0) << "pile: " << Report(pile);
  EXPECT_EQ(parks.misses, 0) << "parks: " << Report(parks);
  EXPECT_EQ(belt.misses, 0) << "conveyor: " << Report(belt);
}

}  // namespace

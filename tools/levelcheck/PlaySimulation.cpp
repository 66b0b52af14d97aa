// Greedy play on the level model.
#include "PlaySimulation.h"

#include <fmt/format.h>
#include <algorithm>
#include <vector>

#include "BoundedLogCapture.h"
#include "core/BlockGraph.h"
#include "core/Footprint.h"
#include "engine/core/Engine.h"
#include "levelmodel/LevelMgr.h"

namespace {

// Backstop for the main loop; running out of rounds ends play as neither cleared nor stuck on a
// particular cause.
constexpr int kMaxRounds = 200000;

bool Waiting(const Varnel::BusInfo& car) { return car.State == Varnel::BusState::Idle && car.IsAcitve; }

}  // namespace

// Each round refills the chains, lets the slots shoot, then moves at most one basket out. Play
// ends when enough balls are destroyed, when a round neither shoots nor moves a basket, or when
// the rounds run out.
PlayResult SimulatePlay(const LayerTypeData& map, int mapId, int chainCap, std::optional<int> visit) {
  PlayResult result;
  dg::Engine::Reset();
  BoundedLogCapture quiet(0);
  Varnel::LevelMgr* model = Varnel::LevelMgr::Instance();
  model->Init();
  auto level = model->LoadLevel(map, mapId, false, visit);

  // Footprints follow the order of BasketTypeList, and the graph's indices are later used with
  // levelIndex and normalCarInfoList, so the three orders must agree.
  std::vector<levelgen::Footprint> fps;
  for (const auto& b : map.BasketTypeList) fps.push_back(levelgen::Footprint::Of(b));
  const auto battle = levelgen::BuildGraph(fps, levelgen::Relation::Battle, 0);

  std::vector<Varnel::PersonInfo*> live;
  // The handler collects pointers to balls owned by the model, and captures live by reference,
  // which is why it is removed before this function returns.
  const int32_t handle = model->CreateDragon.Add([&](Varnel::PersonInfo& p, bool) { live.push_back(&p); });
  auto ended = [&] {
    const auto& list = level->personInfoList.front();
    return !list.empty() && list.back()->IsEnd;
  };
  auto liveOf = [&](Varnel::ColorType c) {
    return static_cast<int>(std::count_if(live.begin(), live.end(), [c](auto* p) { return p->Color == c; }));
  };
  auto canLeave = [&](const Varnel::BusInfo& car) {
    if (!Waiting(car)) return false;
    // Only the first waiting basket in conveyor order may go; the ones behind it are refused even
    // if their colour is more useful.
    if (car.IsTransportCar) {
      // The conveyor brings its baskets round in order.
      for (const auto* first : level->transportInfo->carInfoList)
        if (Waiting(*first)) return first == &car;
      return false;
    }
    if (car.isCarPark) {
      auto* park = level->GetCarpark(car.CarparkIndex);
      if (!park || park->ForwardCarCount(&car) != 0) return false;
      // The park opens once the basket in its exit area has gone.
      for (const auto* normal : level->normalCarInfoList)
        if (Waiting(*normal) && normal->pos == car.pos) return false;
      return true;
    }
    // Each outgoing edge names a basket this one waits for in the battle. An edge stops counting
    // once its target is no longer waiting, so the graph is built once and never updated.
    for (int o : battle.out[static_cast<size_t>(car.levelIndex)])
      if (Waiting(*level->normalCarInfoList[static_cast<size_t>(o)])) return false;
    return true;
  };

  const int total = level->allPersonAmount2;
  int destroyed = 0;
  for (int round = 0; round < kMaxRounds; ++round) {
    // The guard ends the refill even if requests stop adding live balls before the end marker
    // appears, which would otherwise loop without end.
    for (int guard = 0; static_cast<int>(live.size()) < chainCap && !ended() && guard < 10000; ++guard)
      level->CreateDragon();
    result.longestChain = std::max(result.longestChain, static_cast<int>(live.size()));

    bool progress = false;
    // A slot fires at most once per round, and only at an active ball of its basket's colour.
    // Slots are served in list order, so of two with the same colour the earlier one takes the
    // ball nearer the front of live.
    for (Varnel::ParkInfo* park : level->parkInfoList) {
      Varnel::BusInfo* car = park->CarInfo;
      if (!car || car->State != Varnel::BusState::InPark || car->EmptySeatAmount <= 0) continue;
      auto it = std::find_if(live.begin(), live.end(),
                             [car](auto* p) { return p->Color == car->color && p->IsActive; });
      if (it == live.end()) continue;
      // The pointer is copied out first because erase invalidates the iterator, while the model
      // still needs the ball for the attack below.
      Varnel::PersonInfo* ball = *it;
      live.erase(it);
      level->BulletShoot(*car);
      level->BulletAttackDragon(*ball);
      ++destroyed;
      progress = true;
    }
    // Tested after the shots and before any move, so a level with no balls to destroy counts as
    // cleared in its first round.
    if (destroyed >= total) {
      result.cleared = true;
      break;
    }

    const bool freeSlot = std::any_of(level->parkInfoList.begin(), level->parkInfoList.end(),
                                      [](auto* p) { return p->IsActive && !p->CarInfo; });
    if (freeSlot) {
      // Starting at -1 lets a basket win even when no live ball has its colour. The strict
      // comparison keeps the earlier basket in carInfoList on a tie.
      Varnel::BusInfo* best = nullptr;
      int bestLive = -1;
      for (Varnel::BusInfo* car : level->carInfoList) {
        if (!canLeave(*car)) continue;
        const int n = liveOf(car->color);
        if (n > bestLive) best = car, bestLive = n;
      }
      if (best && level->CarMoveOut(*best)) {
        ++result.basketsMoved;
        progress = true;
      }
    }
    // Without a shot or a move, the slots and the live balls stay as they were, so play stops here
    // instead of spinning through the remaining rounds.
    if (!progress) {
      result.stuck = fmt::format("{} of {} balls destroyed, {} in the chains, {}", destroyed, total, live.size(),
                                 freeSlot ? "no basket can leave"
                                          : "every turret slot waits for a colour the chains lack");
      break;
    }
  }
  model->CreateDragon.Remove(handle);
  // An empty reason at this point means the round limit was reached, since the jam above fills it
  // in itself.
  if (!result.cleared && result.stuck.empty()) result.stuck = "play did not finish";
  return result;
}

// The battle's dragons: building, passengers, target lists, fly baskets, props, win and loss.
#include "dragon/ZumaBallCtrl.h"

#include <algorithm>
#include <string>

#include "dragon/AreaTriggerProxy.h"
#include "dragon/BoomPsProxy.h"
#include "dragon/DragonColors.h"
#include "dragon/DragonRandom.h"
#include "dragon/FlyBasket.h"
#include "dragon/HimeProxy.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "framework/bus/Send.h"
#include "framework/core/CoDelegator.h"
#include "framework/pool/ObjectPool.h"
#include "levelmodel/LevelMgr.h"
#include "progression/level/LevelMgr.h"

namespace {

// The entries follow the numeric order of ColorType, because BodyMesh uses the colour's value as
// the index.
std::vector<BallMesh> DefaultBallMeshes() {
  std::vector<BallMesh> list;
  for (int c = 0; c < DragonColors::kCount; ++c) {
    BallMesh m;
    m.mesh.shape = dg::MeshShape::Sphere;
    m.mesh.size = {0.78f, 0.78f, 0.78f};
    m.mesh.segments = 20;
    m.material.color = DragonColors::Of(static_cast<ColorType>(c));
    list.push_back(m);
  }
  return list;
}

// Recolours every dragon three times, kSortStepTime apart, then once more with false as the final
// pass. The controller is looked up again after each wait, since it may be destroyed while the
// routine sleeps.
dg::Routine SortDelayRoutine(dg::Weak<ZumaBallCtrl> ctrl) {
  int step = 3;
  while (step > 0) {
    if (ZumaBallCtrl* c = ctrl.Get())
      for (auto& d : c->dragonViews) d->RandomColor(true);
    co_await dg::WaitForSeconds{ZumaBallCtrl::kSortStepTime};
    --step;
  }
  if (ZumaBallCtrl* c = ctrl.Get()) {
    for (size_t i = 0; i < c->dragonViews.size(); ++i) c->dragonViews[i]->RandomColor(false);
    // Cleared only after the final pass, so GetInShootAreaZumaBall offers no target while colours
    // still change.
    c->InSort = false;
  }
}

// The first ball of the colour in the list that is in play and not yet a bullet's target.
ZumaBallView* FirstShootable(const std::vector<ZumaBallView*>& list, ColorType color) {
  for (ZumaBallView* b : list)
    if (b->IsActive() && !b->IsReserved() && b->colorType == color) return b;
  return nullptr;
}

// Ignores null and keeps each ball in a list once. AddBall enters a ball directly and the area
// trigger may report the same ball again; a second entry would outlive RemoveOnce, which takes out
// one.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// Does nothing when the item is absent. The others keep their order, which decides the ball
// FirstShootable finds first.
template <class T>
void RemoveOnce(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

ZumaBallCtrl::ZumaBallCtrl() : bodyMeshList(DefaultBallMeshes()) {}

// A copy takes over only the meshes; dragons, balls and lists stay with the controller that made
// them.
ZumaBallCtrl::ZumaBallCtrl(const ZumaBallCtrl& o)
    : SingletonMonoBehavior<ZumaBallCtrl>(o), bodyMeshList(o.bodyMeshList) {}

ZumaBallCtrl::~ZumaBallCtrl() = default;

// Replaces the default meshes as a whole or not at all. A missing key or a value that is not an
// array keeps the current list.
void ZumaBallCtrl::ReadProperties(const nlohmann::json& j) {
  auto it = j.find("bodyMeshList");
  if (it == j.end() || !it->is_array()) return;
  std::vector<BallMesh> list;
  for (const auto& entry : *it) {
    // A temporary renderer parses the entry, so the list uses the same format as a MeshRenderer in
    // a scene.
    dg::MeshRenderer reader;
    reader.ReadProperties(entry);
    list.push_back({reader.mesh, reader.material});
  }
  // A shorter list would leave some colours without a mesh. Longer ones are accepted.
  if (list.size() < static_cast<size_t>(DragonColors::kCount)) {
    dg::Log::Error("ZumaBallCtrl: bodyMeshList needs " + std::to_string(DragonColors::kCount) +
                   " entries; the palette's balls are used");
    return;
  }
  bodyMeshList = std::move(list);
}

void ZumaBallCtrl::Awake() { AwakeSingleton(); }

void ZumaBallCtrl::OnDestroy() {
  if (isSetAction) {
    // The model outlives a level and may also be gone before this object, so it is checked before
    // the handler is taken off.
    if (auto* model = Varnel::LevelMgr::Instance()) model->CreateDragon.Remove(createDragonHandle_);
  }
  dragonViews.clear();
  boomPsList.clear();
}

// Null for a value outside the list, so callers must check the result.
const BallMesh* ZumaBallCtrl::BodyMesh(ColorType color) const {
  const int i = static_cast<int>(color);
  if (i < 0 || i >= static_cast<int>(bodyMeshList.size())) return nullptr;
  return &bodyMeshList[static_cast<size_t>(i)];
}

// The controller owns every view, and the other lists hold plain pointers. Each view has its own
// allocation, so those pointers stay valid when the vector grows.
ZumaBallView* ZumaBallCtrl::NewBallView() {
  ownedBallViews_.push_back(std::make_unique<ZumaBallView>());
  return ownedBallViews_.back().get();
}

// ---- building ---------------------------------------------------------------------------

void ZumaBallCtrl::Init(dg::GameObject* road) {
  roadGO_ = road;
  dragonViews.clear();
  if (!road) {
    dg::Log::Error("ZumaBallCtrl: no road to build the dragons on");
    return;
  }
  if (dg::Transform* dragons = road->transform()->Find("Dragon")) {
    // The order of the children fixes each dragon's index: SetBodyAndColor feeds the first
    // passengers to index 0, and the princess stands on that dragon's path.
    for (dg::Transform* child : dragons->children())
      dragonViews.push_back(std::make_unique<ZumaDragonView>(child->gameObject(), this));
  } else {
    dg::Log::Error("ZumaBallCtrl: the road " + road->name() + " has no Dragon child");
  }
  if (dg::Transform* area = road->transform()->Find("ShootArea")) {
    auto* proxy = area->gameObject()->GetComponent<AreaTriggerProxy>();
    // A road that came back from the pool may already carry the proxy, so one is added only when
    // needed.
    if (!proxy) proxy = area->gameObject()->AddComponent<AreaTriggerProxy>();
    proxy->SetCallBack([this](AreaTriggerType type, dg::Transform* tr) { TriggerEvent(type, tr); });
    shootAreaProxy_ = proxy;
  }
  // Init runs for each road, but the handler is added once per controller; a second one would hand
  // every passenger out twice.
  if (!isSetAction) {
    isSetAction = true;
    createDragonHandle_ = Varnel::LevelMgr::Instance()->CreateDragon.Add(
        [self = dg::Weak<ZumaBallCtrl>(this)](Varnel::PersonInfo& info, bool isFirst) {
          if (ZumaBallCtrl* c = self.Get()) c->SetBodyAndColor(info, isFirst);
        });
  }
}

void ZumaBallCtrl::SetData(bool isBoss) {
  isBossLv = isBoss;
  successCount = 0;
  // The chains' own draws restart per level, so that a level replays the same.
  const auto& info = LevelMgr::Instance().levelInfo;
  // The level number is added to a fixed base, so level 12 seeds 0x5EED000C; without level info
  // the base itself is used. Seeding comes before any dragon is set up.
  DragonRandom::Seed(0x5EED0000u + static_cast<uint32_t>(info ? info->CurLevel() : 0));
  // Each pass covers all dragons before the next begins, with head and tail before body, as in
  // OnResetDone.
  for (auto& d : dragonViews) d->SetData(isBoss);
  for (auto& d : dragonViews) d->RefreshZumaDragonHeadAndTail();
  for (auto& d : dragonViews) d->RefreshZumaDragonBody();
  dg::GameObject* hime = ObjectPool::Instance().Get("Model/Dragon", "PrincessRoot",
                                                    RoadGO() ? RoadGO()->transform() : nullptr, true);
  if (!hime) return;
  auto* proxy = hime->GetComponent<HimeProxy>();
  if (!proxy) proxy = hime->AddComponent<HimeProxy>();
  himeProxy_ = proxy;
  // Her distances are measured on the path of dragon 0; without dragons she gets no path.
  proxy->Init(dragonViews.empty() ? nullptr : dragonViews[0]->pathSpline);
}

// ---- passengers and movement ------------------------------------------------------------

void ZumaBallCtrl::SetBodyAndColor(Varnel::PersonInfo& info, bool isFirst) {
  if (dragonViews.empty()) return;
  // First passengers go to dragon 0, the others to dragon 1, or to 0 on a road with one dragon. If
  // the chosen dragon is finished the other takes them: with dragon 1 over, 1 - 1 gives 0.
  size_t target = isFirst ? 0 : 1;
  if (target >= dragonViews.size()) target = 0;
  if (dragonViews[target]->IsOver && dragonViews.size() > 1) target = 1 - target;
  dragonViews[target]->SetBodyAndColor(&info);
}

void ZumaBallCtrl::OnUpdate(float speedMul) {
  const float timeMul = dg::Time::deltaTime() * speedMul;
  for (size_t i = 0; i < dragonViews.size(); ++i) dragonViews[i]->MoveDragon(timeMul);
}

// Distance grows away from the princess's end, so the test holds once d is no more than stopDis
// beyond her. With curDis 5 and stopDis 1 it is true from d = 6 downwards, and without a princess
// it is false.
bool ZumaBallCtrl::CanMove(float d) const {
  HimeProxy* h = himeProxy_.Get();
  return h && h->curDis >= d - stopDis;
}

void ZumaBallCtrl::CheckHimeMove(float d) {
  HimeProxy* h = himeProxy_.Get();
  // The same comparison as in CanMove, with himeMoveDis as the margin; canMove can hold her in
  // place.
  if (h && h->canMove && h->curDis >= d - himeMoveDis) h->MoveToNextStop();
}

bool ZumaBallCtrl::CheckGameState(float d) {
  HimeProxy* h = himeProxy_.Get();
  if (!h || !(h->curDis >= d - stopDis)) return false;
  // A head within reach does not count as a defeat when the level has already ended or while the
  // eliminate prop is in use.
  if (LevelMgr::IsOver || LevelMgr::InUseEliminateProp) return false;
  h->Defeated();
  return true;
}

void ZumaBallCtrl::AddSuccessDragon() {
  ++successCount;
  // After a defeat the dragon only counts as finished; a revive settles the level.
  if (LevelMgr::IsOver) return;
  SaveHimeIfAllFinished();
}

// Called both when a dragon finishes and after a revive, because dragons that finish during a
// defeat are counted without ending the level.
void ZumaBallCtrl::SaveHimeIfAllFinished() {
  if (successCount < static_cast<int>(dragonViews.size())) return;
  for (auto& d : dragonViews) d->Recycle();
  if (HimeProxy* h = himeProxy_.Get()) h->Successed();
}

// Tells whether the model still has passengers for this dragon. It has when more are left than are
// counted before the dragon's own list: with 5 before it, 6 left is enough and 5 is not. A dragon
// not in the list gets false.
bool ZumaBallCtrl::ModelCanFeed(const ZumaDragonView& dragon) const {
  const auto& model = LevelMgr::Instance().levelInfoSR;
  if (!model) return false;
  const int32_t left = model->PassengersLeft();
  if (left <= 0) return false;
  size_t index = 0;
  while (index < dragonViews.size() && dragonViews[index].get() != &dragon) ++index;
  if (index >= dragonViews.size()) return false;
  // Passengers meant for a finished dragon come to the other one.
  for (size_t i = 0; i < dragonViews.size(); ++i)
    if (i != index && dragonViews[i]->IsOver) return true;
  const int32_t before = model->PassengersBeforeList(index);
  // A negative count is taken as no passengers for this dragon.
  return before >= 0 && left > before;
}

// ---- targets ----------------------------------------------------------------------------

void ZumaBallCtrl::TriggerEvent(AreaTriggerType type, dg::Transform* tr) {
  if (!tr) return;
  if (type == AreaTriggerType::In) {
    // Only balls in play can enter, so other transforms that touch the area are ignored. Leaving
    // is looked up in the area's own list instead, which also works for a ball no longer active.
    for (ZumaBallView* b : activeZumaBalls) {
      if (b->BallTR() == tr) {
        AddShootAreaBody(b);
        return;
      }
    }
    return;
  }
  for (auto it = inShootAreaBallList.begin(); it != inShootAreaBallList.end(); ++it) {
    if ((*it)->BallTR() == tr) {
      // Erasing invalidates the iterator, so the loop must end here.
      inShootAreaBallList.erase(it);
      return;
    }
  }
}

ZumaBallView* ZumaBallCtrl::GetInShootAreaZumaBall(ColorType color) const {
  // No target is given during a sort, after the end or while the dragons are held still.
  if (InSort || LevelMgr::IsOver || !LevelMgr::DragonCanMove) return nullptr;
  // The range prop widens the search from the balls in the area to all active ones.
  return FirstShootable(LevelMgr::InUseAtkRangeProp ? activeZumaBalls : inShootAreaBallList, color);
}

// Unlike GetInShootAreaZumaBall, this applies none of the sort, end or movement checks, so
// DestoryBody can break balls at any time.
ZumaBallView* ZumaBallCtrl::GetAllCanShootZumaBall(ColorType color) const {
  return FirstShootable(activeZumaBalls, color);
}

void ZumaBallCtrl::DestoryBody(int count, ColorType color) {
  for (int done = 0; done < count; ++done) {
    // Searched afresh for every ball, because a hit may change the active list.
    ZumaBallView* ball = GetAllCanShootZumaBall(color);
    if (!ball) {
      // What cannot be broken on the road is passed on as a number: with count 4 and three balls
      // found, done is 3 and 1 is left to clear.
      LevelMgr::Instance().ClearColor(color, count - done);
      return;
    }
    ball->SetTurret();
    ball->Hit();
  }
}

void ZumaBallCtrl::OnFlyBasketArrived(ColorType color, int seats) {
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, false));
  DestoryBody(seats, color);
}

void ZumaBallCtrl::AddFlyBasket(FlyBasket* basket) {
  AreaTriggerProxy* area = shootAreaProxy_.Get();
  if (!basket || !area) return;
  // Colour and seats are read now and copied into the callback, which therefore does not need the
  // basket when it arrives.
  const ColorType color = basket->FlyColor();
  const int seats = basket->FlySeats();
  basket->SetZumaDragonHead(area->transform(), [self = dg::Weak<ZumaBallCtrl>(this), color, seats] {
    if (ZumaBallCtrl* c = self.Get()) c->OnFlyBasketArrived(color, seats);
  });
}

void ZumaBallCtrl::OnPropBallBroken(PropType prop) {
  dg::Log::Message("Prop ball broken: " + std::to_string(static_cast<int>(prop)));
  if (PropOfferHook) PropOfferHook(prop);
}

// Places a ball that belongs to no dragon. Its passenger record is kept in loosePassengers_, since
// the ball is given only a pointer to it.
ZumaBallView* ZumaBallCtrl::AddBall(ColorType color, const dg::Vector3& position) {
  loosePassengers_.push_back(std::make_unique<Varnel::PersonInfo>());
  Varnel::PersonInfo* info = loosePassengers_.back().get();
  // The two ColorType enums are matched by number, so their values must stay in step.
  info->Color = static_cast<Varnel::ColorType>(static_cast<int>(color));
  ZumaBallView* ball = GetWaitUseBody();
  if (!ball) ball = NewBallView();
  ball->zumaDragon = nullptr;
  ball->IsMove = true;
  ball->hasCreate = true;  // asks the model for nothing
  ball->SetBodyAndColor(info, transform());
  if (dg::Transform* t = ball->BallTR()) t->SetPosition(position);
  looseBalls_.push_back(ball);
  // Entered in both lists by hand, so the ball can be a target at once without waiting for the
  // area trigger.
  AddActiveBody(ball);
  AddShootAreaBody(ball);
  return ball;
}

int ZumaBallCtrl::aliveCount() const {
  int n = 0;
  // Counts balls in play only, both the loose ones and those in the dragons' chains.
  for (ZumaBallView* b : looseBalls_) n += b->IsActive() ? 1 : 0;
  for (const auto& d : dragonViews)
    for (ZumaBallView* b : d->inUseZumaBalls) n += b->IsActive() ? 1 : 0;
  return n;
}

// The ball leaves the target lists first, so nothing can aim at it while it is recycled, and joins
// the waiting list last, ready for reuse.
void ZumaBallCtrl::RemoveLooseBall(ZumaBallView* ball) {
  RemoveOnce(looseBalls_, ball);
  RemoveActiveBody(ball);
  RemoveShootAreaBody(ball);
  // The burst comes before Recycle so that colour and position are read while they still belong to
  // this ball.
  if (BoomPsProxy* fx = GetCanUseFxEarn(ball->colorType)) fx->SetData(ball->RecyclePoint);
  ball->Recycle(true);
  AddWaitUseBody(ball);
}

// ---- effects ----------------------------------------------------------------------------

BoomPsProxy* ZumaBallCtrl::GetCanUseFxEarn(ColorType color) {
  // Values that are not colours have no effect and would give no valid pool name.
  if (!DragonColors::IsColor(color)) return nullptr;
  auto& list = boomPsList[color];
  for (auto& fx : list)
    if (!fx->IsShowing() && fx->ItemGo()) return fx.get();
  dg::GameObject* go = ObjectPool::Instance().Get("Particle", "breakFX_" + std::string(DragonColors::Name(color)),
                                                  nullptr, true);
  if (!go) return nullptr;
  list.push_back(std::make_unique<BoomPsProxy>(go));
  return list.back().get();
}

// ---- lists ------------------------------------------------------------------------------

void ZumaBallCtrl::AddActiveBody(ZumaBallView* ball) { AddOnce(activeZumaBalls, ball); }
void ZumaBallCtrl::RemoveActiveBody(ZumaBallView* ball) { RemoveOnce(activeZumaBalls, ball); }
void ZumaBallCtrl::AddShootAreaBody(ZumaBallView* ball) { AddOnce(inShootAreaBallList, ball); }
void ZumaBallCtrl::RemoveShootAreaBody(ZumaBallView* ball) { RemoveOnce(inShootAreaBallList, ball); }
void ZumaBallCtrl::AddWaitUseBody(ZumaBallView* ball) { AddOnce(waitUseZumaBalls, ball); }
void ZumaBallCtrl::RemoveWaitUseBody(ZumaBallView* ball) { RemoveOnce(waitUseZumaBalls, ball); }

// Hands out the ball that has waited longest and takes it off the list; ownership stays with
// ownedBallViews_. Null tells the caller to make a new one.
ZumaBallView* ZumaBallCtrl::GetWaitUseBody() {
  if (waitUseZumaBalls.empty()) return nullptr;
  ZumaBallView* b = waitUseZumaBalls.front();
  waitUseZumaBalls.erase(waitUseZumaBalls.begin());
  return b;
}

// ---- props, revive, teardown ------------------------------------------------------------

void ZumaBallCtrl::UseSortProp() {
  InSort = true;
  // A sort still running is stopped and a full one begins; left alone, the older routine would
  // clear InSort before the newer one is done.
  if (sortCod.valid()) CoDelegator::StopRoutine(sortCod);
  sortCod = CoDelegator::StartRoutine(SortDelayRoutine(dg::Weak<ZumaBallCtrl>(this)), "SortDelay");
}

// Starts the push-back of a revive. The target lists are emptied first so that no ball can be
// aimed at meanwhile, and the count is zeroed before any dragon can report to OnResetDone.
void ZumaBallCtrl::RecycleBody() {
  inShootAreaBallList.clear();
  activeZumaBalls.clear();
  resetDoneCount_ = 0;
  // The sparks stay where the balls stood, so the flash runs along the chain as it goes back.
  for (auto& d : dragonViews) reviveBurst.Play(d->inUseZumaBalls);
  for (auto& d : dragonViews) d->ResetBody([this] { OnResetDone(); });
  if (HimeProxy* h = himeProxy_.Get()) h->Refresh(false);
}

void ZumaBallCtrl::OnResetDone() {
  // Waits for the last dragon: with two, the first report makes the count 1 and returns, the
  // second makes it 2 and rebuilds all chains together.
  if (++resetDoneCount_ < static_cast<int>(dragonViews.size())) return;
  for (auto& d : dragonViews) d->Recycle();
  for (auto& d : dragonViews) d->RefreshZumaDragonHeadAndTail();
  for (auto& d : dragonViews) d->RefreshZumaDragonBody();
  for (size_t i = 0; i < dragonViews.size(); ++i) dragonViews[i]->CheckBody();
  // Dragons that finished while the princess was caught end the revived level won.
  if (!LevelMgr::IsOver) SaveHimeIfAllFinished();
}

void ZumaBallCtrl::Recycle() {
  // A sort under way belongs to this level's dragons; the next level starts unsorted.
  if (sortCod.valid()) CoDelegator::StopRoutine(sortCod);
  sortCod = {};
  // The stopped routine no longer reaches the line that clears this, so it is cleared here.
  InSort = false;
  while (!looseBalls_.empty()) RemoveLooseBall(looseBalls_.back());
  // Freed only after the loop above has recycled the loose balls, which were given pointers to
  // these records.
  loosePassengers_.clear();
  for (auto& d : dragonViews) d->Recycle();
  dragonViews.clear();
  // Effects go back to the pool before the proxies that hold them are dropped.
  for (auto& [color, list] : boomPsList)
    for (auto& fx : list) fx->Recycle();
  boomPsList.clear();
  reviveBurst.Recycle();
  if (HimeProxy* h = himeProxy_.Get()) h->Recycle();
  himeProxy_.Reset();
  inShootAreaBallList.clear();
  activeZumaBalls.clear();
  successCount = 0;
  // The road goes back last, because the dragons were built on its children and the princess was
  // placed under it.
  if (dg::GameObject* road = roadGO_.Get()) ObjectPool::Instance().Recycle(road, false);
  roadGO_.Reset();
}

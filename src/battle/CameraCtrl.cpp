// Finds, frames and switches the menu and battle cameras.
#include "battle/CameraCtrl.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/BasketLayer.h"
#include "battle/BasketParkView.h"
#include "battle/BasketPile.h"
#include "battle/BasketTransportView.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrlFraming.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "engine/assets/PrefabCache.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/window/UIRootTwoD.h"
#include "levelmodel/map/BattleLayout.h"

namespace {
dg::Camera* CameraAt(dg::Transform* root, const char* name) {
  dg::Transform* t = root->Find(name);
  if (!t)
    for (dg::Transform* c : root->children())
      if ((t = c->Find(name))) break;
  return t ? t->gameObject()->GetComponent<dg::Camera>() : nullptr;
}

// The HUD's strips in canvas units at the reference width: the level, ticket and progress row
// with the near-end warning under it on top, the prop bar at the bottom.
constexpr float kTopStrip = 232, kBottomStrip = 196;
constexpr float kSideMargin = 6;  // pixels
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
// How high a dragon head or the princess stands over a road stone, and a cave's top over its foot.
constexpr float kHeadHeight = 1.6f, kCaveHeight = 2.1f;
constexpr float kTurretHeight = 1.2f;
constexpr float kTurretTileHalf = BattleLayout::kTurretSpacing * 0.45f;
// How far the camera may look down: flatter hides rows behind raised baskets, steeper wastes
// the screen's height on the road.
constexpr float kRaised = 0.05f;  // a basket's foot above the ground
constexpr float kLowestPitch = 35, kHighestPitch = 62;

// Every point of a part of the board: its descendants' origins and the corners of their meshes.
void AddParts(dg::Transform* t, std::vector<dg::Vector3>& out) {
  if (!t->gameObject()->activeInHierarchy()) return;
  out.push_back(t->position());
  if (const auto* mesh = t->gameObject()->GetComponent<dg::MeshRenderer>()) {
    const dg::Vector3 h = mesh->mesh.size * 0.5f;
    for (float x : {-h.x, h.x})
      for (float y : {-h.y, h.y})
        for (float z : {-h.z, h.z}) out.push_back(t->TransformPoint({x, y, z}));
  }
  for (dg::Transform* c : t->children()) AddParts(c, out);
}
}  // namespace

float CameraCtrl::FieldOfViewFor(float aspect) {
  if (aspect > 0.5f) return 37;
  if (aspect > 0.4f) return 40;
  return 48;
}

dg::Rect CameraCtrl::BattleViewFor(dg::Vector2 screen) {
  // The canvas scale the windows use at this shape (reference width to height by the match).
  const float match = UIRootTwoD::MatchFor(screen.x / screen.y);
  const float scale = std::exp2((1 - match) * std::log2(screen.x / kReferenceWidth) +
                                match * std::log2(screen.y / kReferenceHeight));
  const float bottom = kBottomStrip * scale, top = kTopStrip * scale;
  return {kSideMargin, bottom, screen.x - 2 * kSideMargin, std::max(0.0f, screen.y - top - bottom)};
}

void CameraCtrl::Init() {
  dg::GameObject::DontDestroyOnLoad(gameObject());
  castle_camera = CameraAt(transform(), "CastleCamera");
  main_camera = CameraAt(transform(), "MainCamera");
  // The camera pair is a scene asset; a bare controller brings it in.
  if (!castle_camera && !main_camera) {
    dg::Prefabs::Instantiate("Model/Cameras", transform());
    castle_camera = CameraAt(transform(), "CastleCamera");
    main_camera = CameraAt(transform(), "MainCamera");
  }
  if (castle_camera) {
    prefabPosition_ = castle_camera->transform()->position();
    prefabRotation_ = castle_camera->transform()->rotation();
  }
  RefreshFOV();
  // One soft light from the upper left, in front of the board, over a bright ambient: tops
  // stay below white and the faces towards the player read in their colour.
  auto& world = dg::Engine::Current().Service<dg::RenderWorld>();
  world.lightDirection = {0.45f, -1.0f, 0.4f};
  world.lightColor = {0.62f, 0.6f, 0.56f, 1};
  world.ambient = {0.5f, 0.52f, 0.58f, 1};
  InitMsg();
}

void CameraCtrl::RefreshFOV() {
  if (!castle_camera) return;
  const dg::Vector2 s = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  castle_camera->fieldOfView = FieldOfViewFor(s.x / s.y);
}

void CameraCtrl::Clear() { ClearMsg(); }

void CameraCtrl::InitMsg() {
  Send::RegisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CameraCtrl::StartBattle));
  Send::RegisterMsg(SendType::RefreshLevel, BroadcastCallBack(this, &CameraCtrl::OnRefreshLevel));
}

void CameraCtrl::ClearMsg() {
  Send::UnregisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CameraCtrl::StartBattle));
  Send::UnregisterMsg(SendType::RefreshLevel, BroadcastCallBack(this, &CameraCtrl::OnRefreshLevel));
}

void CameraCtrl::OnRefreshLevel(const MsgArgs&) { FrameBattle(); }

void CameraCtrl::Update() {
  if (!castle_camera || curState != BattleState::Game) return;
  const dg::Vector2 s = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  if (framePending_ || s.x != framedScreen_.x || s.y != framedScreen_.y) FrameBattle();
  framePending_ = false;
}

void CameraCtrl::CollectKeptPoints() {
  keep_.clear();
  targets_.clear();
  tops_.clear();
  raised_.clear();
  if (!CastleViewMgr::HasInstance() || !CastleViewMgr::Instance().castleView) return;
  const CastleView& view = *CastleViewMgr::Instance().castleView;
  if (!view.ItemGo || !view.ItemGo->activeInHierarchy() || !view.Trans) return;
  const dg::Vector3 head{0, kHeadHeight, 0};
  for (dg::Transform* part : view.Trans->children()) {
    if (!part->gameObject()->activeInHierarchy()) continue;
    dg::Transform* stones = part->Find("RoadMesh");
    if (!stones) continue;
    for (dg::Transform* s : stones->children()) {
      keep_.push_back(s->position());
      keep_.push_back(s->position() + head);
    }
    for (dg::Transform* c : part->children())
      if (std::string_view(c->gameObject()->name()).starts_with("Cave"))
        keep_.push_back(c->position() + dg::Vector3{0, kCaveHeight, 0});
  }
  if (keep_.empty()) return;  // no road: nothing to frame the board against
  if (view.turretCacheProxy)
    for (const auto& slot : view.turretCacheProxy->cacheList)
      if (slot && slot->Trans) {
        // The slot's stone tile whole, not only its middle: the end tiles stay on screen.
        for (float x : {-kTurretTileHalf, kTurretTileHalf}) {
          keep_.push_back(slot->Trans->position() + dg::Vector3{x, 0, 0});
          keep_.push_back(slot->Trans->position() + dg::Vector3{x, kTurretHeight, 0});
        }
      }
  if (!view.BasketPile || !view.BasketPile->basketLayer) return;
  const BasketLayer& layer = *view.BasketPile->basketLayer;
  constexpr float half = BattleLayout::kBasketWidth * 0.5f;
  for (const BasketView* b : layer.basketList) {
    if (!b || !b->BoxTr || b->HasUse()) continue;
    targets_.push_back(b->BoxTr->TransformPoint({0, BattleLayout::kBasketWallHeight, 0}));
    tops_.push_back({b->BoxTr, targets_.back()});
    if (b->BoxTr->position().y > kRaised) raised_.push_back(b->BoxTr);
    for (float x : {-half, half})
      for (float z : {-half, half})
        for (float y : {0.0f, BattleLayout::kBasketWallHeight}) keep_.push_back(b->BoxTr->TransformPoint({x, y, z}));
  }
  for (BasketParkView* park : layer.basketParkList)
    if (park) AddParts(park->transform(), keep_);
  if (layer.transportView) AddParts(layer.transportView->transform(), keep_);
}

namespace {
// Whether any of `lower`'s top corners or its middle lies under `upper`'s foot.
bool Overlaps(const dg::Transform& upper, const dg::Transform& lower) {
  constexpr float half = BattleLayout::kBasketWidth * 0.5f, h = BattleLayout::kBasketWallHeight;
  constexpr float in = half * 0.95f;
  const dg::Vector3 probes[] = {{0, h, 0}, {-in, h, -in}, {in, h, -in}, {in, h, in}, {-in, h, in}};
  for (const dg::Vector3& p : probes) {
    const dg::Vector3 q = upper.InverseTransformPoint(lower.TransformPoint(p));
    if (std::abs(q.x) <= half && std::abs(q.z) <= half && q.y <= 0.01f) return true;
  }
  return false;
}
}  // namespace

int CameraCtrl::HiddenTops(const dg::Vector3& eye) const {
  constexpr float half = BattleLayout::kBasketWidth * 0.5f;
  constexpr float lo[3] = {-half, 0, -half}, hi[3] = {half, BattleLayout::kBasketWallHeight, half};
  auto covers = [&](const dg::Transform& box, const dg::Vector3& top) {
    const dg::Vector3 o = box.InverseTransformPoint(eye);
    const dg::Vector3 d = box.InverseTransformPoint(top) - o;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    float enter = 0, leave = 1;
    for (int i = 0; i < 3 && enter <= leave; ++i) {
      if (std::abs(ds[i]) < 1e-9f) {
        if (os[i] < lo[i] || os[i] > hi[i]) leave = -1;
        continue;
      }
      float a = (lo[i] - os[i]) / ds[i], c = (hi[i] - os[i]) / ds[i];
      if (a > c) std::swap(a, c);
      enter = std::max(enter, a);
      leave = std::min(leave, c);
    }
    return enter < leave && enter < 0.999f;
  };
  int hidden = 0;
  for (const auto& [own, top] : tops_) {
    // A box on the ground cannot cover a top at its own height from above: only raised ones can.
    for (const dg::Transform* box : raised_) {
      // A basket the raised one stands over is pinned by it: there is no top of it to tap.
      if (own == box || Overlaps(*box, *own)) continue;
      if (covers(*box, top)) {
        ++hidden;
        break;
      }
    }
  }
  return hidden;
}

void CameraCtrl::FrameBattle() {
  framePending_ = true;
  if (!castle_camera) return;
  const dg::Vector2 s = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  framedScreen_ = s;
  RefreshFOV();
  dg::Transform* cam = castle_camera->transform();
  cam->SetPosition(prefabPosition_);
  cam->SetRotation(prefabRotation_);
  // A landscape window puts the prop bar beside the board; the scene's own pose suits it.
  if (s.x <= 0 || s.y <= 0 || s.x > s.y) return;
  CollectKeptPoints();
  if (keep_.empty()) return;
  const CameraFraming::Lens lens{prefabRotation_, castle_camera->fieldOfView, castle_camera->nearClipPlane};
  auto hiddenTops = [this](const dg::Vector3& eye) { return HiddenTops(eye); };
  if (const auto pose = CameraFraming::FitPitch(keep_, targets_, prefabPosition_, lens, kLowestPitch, kHighestPitch, s,
                                                BattleViewFor(s), hiddenTops)) {
    cam->SetPosition(pose->position);
    cam->SetRotation(pose->rotation);
  }
}

void CameraCtrl::StartBattle(const MsgArgs& objs) {
  const auto state = objs.Get<BattleState>(0);
  if (state == curState) return;
  curState = state;
  RefreshCamera();
  if (state == BattleState::Game) FrameBattle();
}

void CameraCtrl::RefreshCamera() {
  if (curState == BattleState::Wait) {
    if (main_camera) main_camera->gameObject()->SetActive(true);
    if (castle_camera) castle_camera->gameObject()->SetActive(false);
  } else if (curState == BattleState::Game) {
    if (castle_camera) castle_camera->gameObject()->SetActive(true);
    if (main_camera) main_camera->gameObject()->SetActive(false);
  }
}

void CameraCtrl::ShowCamera(bool show) {
  if (!show) {
    if (main_camera) main_camera->gameObject()->SetActive(false);
    if (castle_camera) castle_camera->gameObject()->SetActive(false);
    return;
  }
  RefreshCamera();
}

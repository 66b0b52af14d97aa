// Finds, frames and switches the menu and battle cameras.
#include "battle/CameraCtrl.h"

#include "engine/assets/PrefabCache.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"

namespace {
dg::Camera* CameraAt(dg::Transform* root, const char* name) {
  dg::Transform* t = root->Find(name);
  if (!t)
    for (dg::Transform* c : root->children())
      if ((t = c->Find(name))) break;
  return t ? t->gameObject()->GetComponent<dg::Camera>() : nullptr;
}
}  // namespace

float CameraCtrl::FieldOfViewFor(float aspect) {
  if (aspect > 0.5f) return 37;
  if (aspect > 0.4f) return 40;
  return 48;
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

void CameraCtrl::InitMsg() { Send::RegisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CameraCtrl::StartBattle)); }

void CameraCtrl::ClearMsg() {
  Send::UnregisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CameraCtrl::StartBattle));
}

void CameraCtrl::StartBattle(const MsgArgs& objs) {
  const auto state = objs.Get<BattleState>(0);
  if (state == curState) return;
  curState = state;
  RefreshCamera();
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

// The start-up order, the first state, the per-frame updates and the saves on quit or focus loss.
#include "game/Launch.h"

#include <locale>

#include "battle/CameraCtrl.h"
#include "battle/CastleViewMgr.h"
#include "engine/core/Application.h"
#include "framework/core/CoDelegator.h"
#include "framework/persistence/LocalSave.h"
#include "framework/persistence/TimeMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/settings/RateMgr.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/window/WindowMgr.h"
#include "game/GameHooks.h"
#include "game/GameTypes.h"
#include "levelmodel/LevelMgr.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/SignMgr.h"
#include "ui/ScreenKeys.h"

void Launch::Awake() {
  if (!AwakeSingleton()) return;
  dg::Log::Message(" Launch Awake Begin......");
  dg::Log::Message(std::string(" ") + kAppName + " Version:" + dg::Application::version());
  // Numbers and dates are written and parsed the en-US way, which the classic locale matches.
  std::locale::global(std::locale::classic());
  dg::Application::SetScreenNeverSleeps(true);
  // Every window and engine component type, before anything loads a template.
  RegisterGameTypes();
  dg::Application::SetVSyncCount(1);
  if (!GetComponent<CoDelegator>()) gameObject()->AddComponent<CoDelegator>();
  if (!GetComponent<SoundMgr>()) gameObject()->AddComponent<SoundMgr>();
  dg::GameObject::DontDestroyOnLoad(gameObject());
  InstallHooks();
}

void Launch::Start() { InitClient(); }

void Launch::InitClient() {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  RefDataMgr::Instance().InitBasic();
  InitLogic();
}

void Launch::InitLogic() {
  // The one place where the order of the managers lives.
  LanguageMgr::Instance().Init();
  MyAdManager::Instance().Init();
  TimeMgr::Instance().Init();
  ObjectPool::Instance().Init();
  BattleMgr::Instance();
  CurrencyMgr::Instance().Init();
  SignMgr::Instance().Init();
  SettingsMgr::Instance().Init();
  RateMgr::Instance().Init();
  Varnel::LevelMgr::Instance()->Init();
  LevelMgr::Instance().Init();
  CastleViewMgr::Instance().Init();
  CameraCtrl::Instance()->Init();

  // First run: a fresh install goes straight into the first battle.
  if (LevelMgr::Instance().levelInfo->CurLevel() < 1) {
    GameStateMgr::Instance().SwitchState(GameState::Battle);
  } else {
    GameStateMgr::Instance().SwitchState(GameState::Main);
  }
  if (openOnStart == "Advertisement") MyAdManager::Instance().ShowRewardAD(AdType::Relive, false, nullptr);
  else if (!openOnStart.empty()) WindowMgr::Instance().OpenWindow(openOnStart, true);
}

void Launch::Update() {
  TimeMgr::Instance().Update();
  if (BattleMgr::Instance().state == BattleState::Game) {
    LevelMgr::Instance().UpdateReducer();
    LevelMgr::Instance().UpdateAtkRange();
    CastleViewMgr::Instance().OnUpdate();
  }
}

void Launch::OnApplicationQuit() { LocalSave::SaveAll(); }

void Launch::OnApplicationFocus(bool focus) {
  if (!focus) {
    LocalSave::SaveAll();
    ScreenKeys::OnFocusLost();
  }
}

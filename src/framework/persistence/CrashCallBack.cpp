// The going-down hooks: each logs itself and flushes the store.
#include "framework/persistence/CrashCallBack.h"

#include "engine/log/Log.h"
#include "framework/persistence/LocalSave.h"

void CrashCallBack::Awake() {
  dg::Log::Message("【CrashCallBack :Try InitCarshCallBack");
  // The desktop catcher is the signal handling of the runner, ready as soon as the game runs.
  CarshInitCallBack();
}

void CrashCallBack::CarshInitCallBack() { dg::Log::Message("【CrashCallBack :InitCarshCallBack"); }

void CrashCallBack::CarshCallBack() {
  dg::Log::Message("【CrashCallBack :CarshCallBack");
  LocalSave::SaveAll();
}

void CrashCallBack::CarshHandle() {
  dg::Log::Message("【CrashCallBack :CarshHandle");
  LocalSave::SaveAll();
}

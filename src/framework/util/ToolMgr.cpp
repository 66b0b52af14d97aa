#include "framework/util/ToolMgr.h"

#include "framework/core/CoDelegator.h"

namespace {
dg::Routine DelayRoutine(std::function<void()> callBack, float delayTime) {
  if (delayTime == 0) {
    co_await dg::NextFrame{};
  } else {
    co_await dg::WaitForSeconds{delayTime};
  }
  if (callBack) callBack();
}
}  // namespace

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
  CoDelegator::StartRoutine(DelayRoutine(std::move(callBack), delayTime), "DelayCallBack");
}

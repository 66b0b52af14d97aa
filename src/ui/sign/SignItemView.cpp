// A sign-in tile.
#include "ui/sign/SignItemView.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/sign/SignInfo.h"
#include "ui/sign/RewardIcon.h"
#include "framework/window/CtrlFinder.h"

SignItemView::SignItemView(dg::Transform* tile) : signGo(tile->gameObject()) {
  imgGet = CtrlFinder::FindGo(tile, "bg/imgGet");
  imgSelect = CtrlFinder::FindGo(tile, "bg/bg/selected");
  txtDay = CtrlFinder::Find<dg::Text>(tile, "bg/title/day");
  plusTr = CtrlFinder::FindGo(tile, "bg/bg/reward/plus");
  imgRewardList = CtrlFinder::Find<dg::Image>(tile, "bg/bg/reward/item");
  txtRewardList = CtrlFinder::Find<dg::Text>(tile, "bg/bg/reward/item/num");
  txtIconLabel = CtrlFinder::Find<dg::Text>(tile, "bg/bg/reward/item/label");
}

void SignItemView::SetData(const SignInfo* _signInfo) {
  signGo->SetActive(true);
  signInfo = _signInfo;
  Refresh();
}

void SignItemView::Refresh() {
  if (!signInfo) return;
  if (imgGet) imgGet->SetActive(signInfo->signState == SignState::Signed);
  if (imgSelect) imgSelect->SetActive(signInfo->signState == SignState::CanSign);
  const RefSign& row = *signInfo->refSign;
  if (txtDay) txtDay->SetText("Day " + std::to_string(row.Day));
  if (plusTr) plusTr->SetActive(row.RewardList.size() > 1);
  for (size_t i = 0; i < row.RewardList.size(); ++i) {
    const auto& [type, number] = row.RewardList[i];
    if (i > 0) {
      dg::Log::Error(kExtraRewardError);
      continue;
    }
    RewardIcon::Show(imgRewardList, txtIconLabel, type);
    if (txtRewardList) txtRewardList->SetText("x" + std::to_string(number));
  }
}

void SignItemView::ClearData() {
  signInfo = nullptr;
  signGo->SetActive(false);
}

// A sign-in tile.
#include "ui/sign/SignItemView.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/CtrlFinder.h"
#include "services/sign/SignInfo.h"
#include "ui/sign/RewardIcon.h"

// A view finds its tile's parts once, by path, and then draws whichever SignInfo SetData hands it;
// `tile` itself must not be null. Refresh reads the info through the kept pointer, so it can be
// called alone after the state changes, and the info must live until ClearData or the next SetData
// replaces it.
SignItemView::SignItemView(dg::Transform* tile) : signGo(tile->gameObject()) {
  imgGet = CtrlFinder::Go(tile, "bg/imgGet");
  imgSelect = CtrlFinder::Go(tile, "bg/bg/selected");
  txtDay = CtrlFinder::Get<dg::Text>(tile, "bg/title/day");
  plusTr = CtrlFinder::Go(tile, "bg/bg/reward/plus");
  imgRewardList = CtrlFinder::Get<dg::Image>(tile, "bg/bg/reward/item");
  txtRewardList = CtrlFinder::Get<dg::Text>(tile, "bg/bg/reward/item/num");
  txtIconLabel = CtrlFinder::Get<dg::Text>(tile, "bg/bg/reward/item/label");
}

void SignItemView::SetData(const SignInfo* _signInfo) {
  // ClearData may have hidden the tile earlier, so it is switched on again here.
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
    // The tile has room for one reward. A row with three shows the first, lights the plus and logs
    // the error twice.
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

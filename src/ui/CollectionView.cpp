// Shows an entry's picture and name, or a dark silhouette and the lock while it is locked.
#include "ui/CollectionView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tables/RefCollect.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "progression/level/LevelMgr.h"
#include "ui/PlayerProgress.h"

namespace {
// A locked picture shows as a dark silhouette.
constexpr dg::Color kLockedTint{0.18f, 0.16f, 0.26f, 1};
}  // namespace

CollectionView::CollectionView(dg::GameObject* item) : ItemGO(item), Trans(item ? item->transform() : nullptr) {
  lockTr = CtrlFinder::Go(Trans, "iconbg/lock");
  imgIcon = CtrlFinder::Get<dg::Image>(Trans, "iconbg/icon");
  txtName = CtrlFinder::Get<dg::Text>(Trans, "name");
}

void CollectionView::SetRefCollect(const RefCollect* row) {
  refCollect = row;
  CtrlFinder::SetActive(ItemGO, true);
}

bool CollectionView::locked() const { return !refCollect || PlayerProgress::CurLevel() < refCollect->CollectID; }

void CollectionView::Refresh() {
  if (!refCollect) return;
  bool isLocked = locked();
  if (isLocked) Util::SetText(txtName, "?????");
  else Util::SetText(txtName, refCollect->Name);
  CtrlFinder::SetActive(lockTr, isLocked);
  Util::SetSprite(imgIcon, refCollect->IconPath, "Collection");
  if (imgIcon) imgIcon->SetColor(isLocked ? kLockedTint : dg::Color::white());
}

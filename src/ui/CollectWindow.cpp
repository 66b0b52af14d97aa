// Builds the collection list from the table, lays it out in a grid and counts what is collected.
#include "ui/CollectWindow.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/tables/RefCollect.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "ui/PlayerProgress.h"

void CollectWindow::InitCtrl() {
  dg::Transform* root = transform();
  btnClose = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_close");
  scrollRect = CtrlFinder::Get<dg::ScrollRect>(root, "Root/bg/Scroll View");
  entryTemplate = CtrlFinder::Go(root, "Root/bg/Scroll View/Viewport/Content/collectionRoot");
  txtCollect = CtrlFinder::Get<dg::Text>(root, "Root/bg/Scroll View/txtbg/txt");
  // The template only serves for cloning; SetRefCollect switches each clone on.
  CtrlFinder::SetActive(entryTemplate, false);
}

void CollectWindow::OnPreOpen() { RefreshList(); }

void CollectWindow::InitMsg() {
  CtrlFinder::OnClick(btnClose, [this] { CloseWindow(); });
}

void CollectWindow::ClearMsg() { CtrlFinder::ClearClicks({btnClose}); }

// Places the entries by hand from the template's size, so the template must be a direct child of
// the content.
void CollectWindow::LayoutEntries() {
  if (!entryTemplate || viewList.empty()) return;
  auto* cell = dynamic_cast<dg::RectTransform*>(entryTemplate->transform());
  auto* content = dynamic_cast<dg::RectTransform*>(entryTemplate->transform()->parent());
  if (!cell || !content) return;
  dg::Vector2 size = cell->sizeDelta();
  float width = content->rect().width;
  // Each column takes its width plus one gap, and the last needs no gap, hence the added spacing.
  // A content 1000 wide with cells of 300 gives 1024 / 324, so 3 columns; they take 948 and start
  // 26 from the left. A very narrow content still gets one column, which also keeps the divisions
  // below valid.
  int columns = std::max(1, static_cast<int>((width + kSpacing) / (size.x + kSpacing)));
  float rowWidth = static_cast<float>(columns) * size.x + static_cast<float>(columns - 1) * kSpacing;
  float left = (width - rowWidth) * 0.5f;
  for (size_t i = 0; i < viewList.size(); ++i) {
    auto* rt = dynamic_cast<dg::RectTransform*>(viewList[i]->Trans);
    if (!rt) continue;
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Cells hang from the content's top-left corner.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({left + static_cast<float>(col) * (size.x + kSpacing),
                             -kSpacing - static_cast<float>(row) * (size.y + kSpacing)});
  }
  // Rounds up, so a part-filled row counts: 7 entries in 3 columns need 3 rows.
  int rows = (static_cast<int>(viewList.size()) + columns - 1) / columns;
  content->SetSizeDelta({content->sizeDelta().x, kSpacing + static_cast<float>(rows) * (size.y + kSpacing)});
}

// Creates the missing entries on the first opening and only refreshes them later. Entries match
// rows by position and keep a pointer to their row, so the table must stay unchanged while they
// exist.
void CollectWindow::RefreshList() {
  size_t i = 0;
  for (auto& [id, row] : RefCollect::cacheMap) {
    if (i >= viewList.size()) {
      if (!entryTemplate) break;
      dg::GameObject* clone = dg::GameObject::Instantiate(entryTemplate, entryTemplate->transform()->parent());
      clone->SetName("collection_" + std::to_string(id));
      viewList.push_back(std::make_unique<CollectionView>(clone));
      viewList.back()->SetRefCollect(&row);
    }
    viewList[i]->Refresh();
    ++i;
  }
  LayoutEntries();
  int n = static_cast<int>(RefCollect::cacheMap.size());
  int L = PlayerProgress::CurLevel();
  // With 36 rows, level index 5 gives 5/36 and index 40 gives 36/36; a negative index counts as 0.
  int collected = L < 0 ? 0 : std::min(n, L);
  Util::SetTextFormat(txtCollect, "Collected:{0}/{1}", {std::to_string(collected), std::to_string(n)});
}

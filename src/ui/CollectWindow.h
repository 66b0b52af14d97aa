// The collection: one picture per row of the collection table in a scrolling list, unlocked as
// the player's level passes the row's number. The battle behind it stands still while it is up.
#pragma once

#include <memory>
#include <vector>

#include "framework/window/BaseWindowWrapper.h"
#include "ui/CollectionView.h"

namespace dg {
class Button;
class ScrollRect;
class Text;
}  // namespace dg

class CollectWindow : public BaseWindowWrapper<CollectWindow> {
  DG_COMPONENT(CollectWindow)
 public:
  CollectWindow() = default;
  CollectWindow(const CollectWindow& o) : BaseWindowWrapper<CollectWindow>(o) {}

  dg::Button* btnClose = nullptr;
  dg::ScrollRect* scrollRect = nullptr;
  dg::GameObject* entryTemplate = nullptr;
  dg::Text* txtCollect = nullptr;
  std::vector<std::unique_ptr<CollectionView>> viewList;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void RefreshList();

 private:
  static constexpr float kSpacing = 24;
  // Places the entries in rows under the content's top edge and sizes the content to them.
  void LayoutEntries();
};

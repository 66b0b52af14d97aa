// One entry of the collection list: the picture, its name ("?????" while locked) and the lock.
#pragma once

namespace dg {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace dg

class RefCollect;

class CollectionView {
 public:
  explicit CollectionView(dg::GameObject* item);

  dg::GameObject* ItemGO = nullptr;
  dg::Transform* Trans = nullptr;
  dg::GameObject* lockTr = nullptr;  // "iconbg/lock"
  dg::Image* imgIcon = nullptr;      // "iconbg/icon"
  dg::Text* txtName = nullptr;       // "name"
  const RefCollect* refCollect = nullptr;

  // Keeps the row and shows the entry.
  void SetRefCollect(const RefCollect* row);
  // Locked while the stored level index is below the row's CollectID.
  void Refresh();
  bool locked() const;
};

// One day's tile of the sign-in window: its day, its first reward, the claimed mark and the
// claimable highlight.
#pragma once

namespace dg {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace dg

class SignInfo;

class SignItemView {
 public:
  static constexpr const char* kExtraRewardError = "未配置多奖励！";

  // Finds the tile's parts below `tile`.
  explicit SignItemView(dg::Transform* tile);

  dg::GameObject* signGo = nullptr;
  const SignInfo* signInfo = nullptr;
  dg::GameObject* imgGet = nullptr;     // "bg/imgGet"
  dg::GameObject* imgSelect = nullptr;  // "bg/bg/selected"
  dg::Text* txtDay = nullptr;           // "bg/title/day"
  dg::GameObject* plusTr = nullptr;     // "bg/bg/reward/plus": the row has more rewards
  dg::Image* imgRewardList = nullptr;   // "bg/bg/reward/item"
  dg::Text* txtRewardList = nullptr;    // "bg/bg/reward/item/num"
  dg::Text* txtIconLabel = nullptr;     // "bg/bg/reward/item/label", the badge without art

  // Shows the tile for `_signInfo` (kept, not owned).
  void SetData(const SignInfo* _signInfo);
  void Refresh();
  // Hides the tile.
  void ClearData();
};

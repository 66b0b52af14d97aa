// One prop button of the battle and main screens: the prop's icon, its count badge ("+" when
// empty outside a battle), the gauge of a running timed prop, and the tap that uses the prop
// or offers one.
#pragma once

#include <memory>
#include <vector>

#include "progression/props/PropType.h"

namespace dg {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace dg

class PropBtnView {
 public:
  // One button per usable prop (Eliminate, Sort, AtkRange, in that order), each a clone of the
  // hidden template under the template's parent.
  static std::vector<std::unique_ptr<PropBtnView>> CreateAll(dg::GameObject* templateGo);
  // Wraps a cloned button object; its tap calls OnPropUseClick.
  explicit PropBtnView(dg::GameObject* item);

  dg::GameObject* ItemGo = nullptr;
  dg::Transform* Trans = nullptr;
  PropType propType = PropType::None;
  dg::Button* btnUse = nullptr;
  dg::Image* imgIcon = nullptr;
  dg::GameObject* tipCountImg = nullptr;  // "tip"
  dg::Text* txtCount = nullptr;           // "tip/txtCount"
  dg::GameObject* fillBG = nullptr;       // "percentBG"
  dg::Image* imgFill = nullptr;           // "percentBG/percent"

  // Icon "item_<n>" from the set UI, shown, count refreshed.
  void SetData(PropType type);
  void RefreshPropUseCount();
  void OnPropUseClick();
  void ShowFill(bool show);
  // The running prop's remaining share on the gauge.
  void OnUpdate();
};

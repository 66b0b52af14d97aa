// The prop badge on a prop ball: a plate ("bg") with the prop's icon ("bg/icon").
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "progression/props/PropType.h"

namespace dg {
class GameObject;
class Transform;
}  // namespace dg

class PropView {
 public:
  explicit PropView(dg::GameObject* badge);

  PropType propType = PropType::None;

  dg::Transform* Trans() const;
  // Shows the icon "item_<n>" of the prop.
  void SetPropType(PropType p);
  bool IsShown() const;
  // Keeps the plate at a fixed world rotation, so the icon reads from the camera.
  void FacePlate(const dg::Vector3& euler);
  // Hides the badge; it stays with its ball view for reuse.
  void Recycle();

 private:
  dg::Weak<dg::GameObject> ItemGo;
  dg::Weak<dg::Transform> propBg;
  dg::Weak<dg::GameObject> propIcon;
};

// A background's road colours: the road templates are shared by every background, so the
// background paints the road laid beside it, stones in `road` and their kerb in `edge`, to
// stand apart from its own ground.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace dg {
class GameObject;
}

class RoadPalette : public dg::Component {
  DG_COMPONENT(RoadPalette)
 public:
  dg::Color road = dg::Color::white();
  dg::Color edge = dg::Color::gray();

  // Paints `roadRoot`'s stones ("RoadMesh/t…") and kerb ("RoadMesh/k…").
  void Paint(dg::GameObject* roadRoot) const;
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnDisable() override { painted_.Reset(); }
  // The road is laid after the background, in the same build.
  void LateUpdate() override;

 private:
  dg::Weak<dg::GameObject> painted_;
};

// Lines up the active children of a rectangle from left to right, centred, with a gap between
// them: the prop bars, whose buttons are cloned at run time and shown or hidden by state.
#pragma once

#include "engine/scene/Component.h"

class RowLayout : public dg::Component {
  DG_COMPONENT(RowLayout)
 public:
  float spacing = 24;

  // Places the children now; also runs after every update.
  void Apply();
  // The row's width: the shown children's widths and the gaps between them (0 when none is
  // shown); `shown` receives their count.
  float ShownWidth(int& shown);
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void LateUpdate() override { Apply(); }
};

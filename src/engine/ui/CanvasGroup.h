// Group opacity and input switches for a whole UI subtree.
#pragma once

#include "engine/scene/Component.h"

namespace dg {

class CanvasGroup : public Component {
  DG_COMPONENT(CanvasGroup)
 public:
  // Multiplies the alpha of everything below, nested groups included.
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  // False: buttons below do not react (they still block the pointer).
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // False: the pointer passes through everything below.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }

  void ReadProperties(const nlohmann::json& j) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace dg

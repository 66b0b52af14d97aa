// Text in the world: a label in the object's XY plane, `characterSize` world units per line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace dg {

class TextMesh : public Component {
  DG_COMPONENT(TextMesh)
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    ++version_;
  }
  Color color = Color::white();
  float characterSize = 0.5f;
  int sortingOrder = 0;
  // Changes with the text, so the backend re-renders the label only then.
  uint32_t version() const { return version_; }

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  uint32_t version_ = 1;
};

}  // namespace dg

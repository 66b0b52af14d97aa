#include "engine/ui/Image.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/JsonRead.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRef.h"

namespace dg {

void Image::SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

void Image::SetNativeSize() {
  if (!sprite_ || sprite_->width <= 0) return;
  if (auto* rt = rectTransform()) rt->SetSizeDelta(sprite_->size());
}

void Image::ReadProperties(const nlohmann::json& j) {
  Graphic::ReadProperties(j);
  if (auto it = j.find("sprite"); it != j.end()) sprite_ = SpriteRef::Resolve(it->get<std::string>());
  if (auto it = j.find("type"); it != j.end()) {
    auto t = it->get<std::string>();
    type_ = t == "Filled" ? Type::Filled : t == "Sliced" ? Type::Sliced : Type::Simple;
    if (t != "Filled" && t != "Sliced" && t != "Simple") Log::Error("Image: unknown type \"" + t + "\"");
  }
  if (auto it = j.find("border"); it != j.end()) {
    if (it->is_number()) {
      float b = it->get<float>();
      border_ = {b, b, b, b};
    } else if (it->is_array() && it->size() == 4) {
      border_ = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    } else {
      Log::Error("Image: border is a number or [left, bottom, right, top]");
    }
  }
  if (auto it = j.find("fillMethod"); it != j.end()) {
    auto m = it->get<std::string>();
    if (m == "Horizontal") fillMethod_ = FillMethod::Horizontal;
    else if (m == "Vertical") fillMethod_ = FillMethod::Vertical;
    else if (m == "Radial360") fillMethod_ = FillMethod::Radial360;
    else Log::Error("Image: unknown fill method \"" + m + "\"");
  }
  JsonRead::Read(j, "fillOrigin", fillOrigin_);
  if (j.contains("fillAmount")) SetFillAmount(j["fillAmount"].get<float>());
  if (auto it = j.find("material"); it != j.end()) {
    material_.shader = it->value("shader", std::string());
    if (auto f = it->find("floats"); f != it->end())
      for (auto& [k, v] : f->items()) material_.SetFloat(k, v.get<float>());
  }
}

}  // namespace dg

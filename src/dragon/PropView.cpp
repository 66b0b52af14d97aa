// Showing a prop badge: the prop's icon sprite, or its letter when the sprites are missing.
#include "dragon/PropView.h"

#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/assets/LocalAssetMgr.h"

namespace {
// A letter for each prop, shown when the icon sprites are not installed.
const char* PropLetter(PropType p) {
  switch (p) {
    case PropType::Eliminate: return "E";
    case PropType::Reducer: return "R";
    case PropType::Sort: return "S";
    case PropType::AtkRange: return "A";
    case PropType::Repel: return "P";
    default: return "";
  }
}
}  // namespace

PropView::PropView(dg::GameObject* badge) : ItemGo(badge) {
  // A null badge leaves all three references empty; the other methods then find no object, and
  // SetPropType still records the type.
  if (!badge) return;
  propBg = badge->transform()->Find("bg");
  if (dg::Transform* icon = badge->transform()->Find("bg/icon")) propIcon = icon->gameObject();
}

dg::Transform* PropView::Trans() const {
  dg::GameObject* go = ItemGo.Get();
  return go ? go->transform() : nullptr;
}

void PropView::SetPropType(PropType p) {
  propType = p;
  dg::GameObject* go = ItemGo.Get();
  if (!go) return;
  if (dg::GameObject* icon = propIcon.Get()) {
    const std::string name = "item_" + std::to_string(static_cast<int>(p));
    auto* sprite = icon->GetComponent<dg::SpriteRenderer>();
    auto* letter = icon->GetComponent<dg::TextMesh>();
    // The file is looked up before anything is loaded, so a missing image falls back to the
    // letter. Both the renderer and the file are needed: a prop whose value is 3 looks for
    // Atlas/UI/item_3 with the ending .png.
    const bool haveSprite = sprite && dg::AssetDb::Resolve("Atlas/UI/" + name, {".png"}).has_value();
    if (haveSprite) {
      if (auto s = LocalAssetMgr::Instance().Load_UISprite("UI", name)) sprite->sprite = *s;
    }
    // Sprite and letter get opposite states, so a badge that has both shows exactly one. Setting
    // both on each call matters because a badge is reused, and its last prop may have left the
    // other one on.
    if (sprite) sprite->SetEnabled(haveSprite);
    if (letter) {
      letter->SetText(PropLetter(p));
      letter->SetEnabled(!haveSprite);
    }
  }
  // Switched on last, so the badge appears with its new icon already chosen.
  go->SetActive(true);
}

bool PropView::IsShown() const {
  dg::GameObject* go = ItemGo.Get();
  return go && go->activeSelf();
}

void PropView::FacePlate(const dg::Vector3& euler) {
  if (dg::Transform* bg = propBg.Get()) bg->SetEulerAngles(euler);
}

void PropView::Recycle() {
  if (dg::GameObject* go = ItemGo.Get()) go->SetActive(false);
}

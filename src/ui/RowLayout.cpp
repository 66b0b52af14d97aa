// Measures the shown children and centres them in a row with the set spacing.
#include "ui/RowLayout.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

// Three shown children of width 100 with spacing 24 give 348. Hidden children and those without a
// rectangle take no room and no gap.
float RowLayout::ShownWidth(int& shown) {
  dg::Transform* t = transform();
  float total = 0;
  shown = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    auto* rt = dynamic_cast<dg::RectTransform*>(t->GetChild(i));
    if (!rt || !rt->gameObject()->activeSelf()) continue;
    total += rt->sizeDelta().x;
    ++shown;
  }
  return shown == 0 ? 0 : total + spacing * static_cast<float>(shown - 1);
}

// Walks from the left edge of the centred row. For that row of 348 it starts at -174 and puts
// middle pivots at -124, 0 and 124.
void RowLayout::Apply() {
  int shown = 0;
  const float total = ShownWidth(shown);
  if (shown == 0) return;
  dg::Transform* t = transform();
  float x = -total * 0.5f;
  for (int i = 0; i < t->childCount(); ++i) {
    auto* rt = dynamic_cast<dg::RectTransform*>(t->GetChild(i));
    if (!rt || !rt->gameObject()->activeSelf()) continue;
    float w = rt->sizeDelta().x;
    // Positions are counted from the parent's middle, which holds only with centred anchors.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dg::Vector2 p = rt->anchoredPosition();
    float cx = x + w * rt->pivot().x;
    // This runs every frame, so a child already in place is not written again; its height is kept.
    if (p.x != cx) rt->SetAnchoredPosition({cx, p.y});
    x += w + spacing;
  }
}

// Keeps the current spacing when the key is absent.
void RowLayout::ReadProperties(const nlohmann::json& j) { spacing = j.value("spacing", spacing); }

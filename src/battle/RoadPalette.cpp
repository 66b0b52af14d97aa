// Finds the road beside its background once per level and paints its stones and kerb.
#include "battle/RoadPalette.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/io/JsonValues.h"
#include "engine/scene/GameObject.h"

// Colours the pieces under a road's RoadMesh by the first letter of their names, once for each
// road that LateUpdate finds active beside this object.
void RoadPalette::Paint(dg::GameObject* roadRoot) const {
  dg::Transform* mesh = roadRoot ? roadRoot->transform()->Find("RoadMesh") : nullptr;
  if (!mesh) return;
  for (int i = 0; i < mesh->childCount(); ++i) {
    dg::GameObject* piece = mesh->GetChild(i)->gameObject();
    auto* r = piece->GetComponent<dg::MeshRenderer>();
    // An empty name becomes a blank, which matches neither letter, so that piece keeps its colour.
    const char kind = piece->name().empty() ? ' ' : piece->name()[0];
    if (!r || (kind != 't' && kind != 'k')) continue;
    r->material.color = kind == 't' ? road : edge;
  }
}

void RoadPalette::LateUpdate() {
  // While the painted road stays active, the search is skipped.
  if (dg::GameObject* done = painted_.Get(); done && done->activeInHierarchy()) return;
  painted_.Reset();
  dg::Transform* parent = transform()->parent();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    dg::GameObject* sibling = parent->GetChild(i)->gameObject();
    // Inactive siblings are passed over, so only a road now in use gets painted.
    if (!sibling->activeInHierarchy() || !sibling->transform()->Find("RoadMesh")) continue;
    Paint(sibling);
    painted_ = sibling;
    return;
  }
}

void RoadPalette::ReadProperties(const nlohmann::json& j) {
  dg::JsonValues::Read(j, "road", road);
  dg::JsonValues::Read(j, "edge", edge);
}

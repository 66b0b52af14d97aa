// Road templates: any document that builds a road is either refused by the road check or gives
// paths on which every distance query answers a finite point.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "FuzzSupport.h"
#include "dragon/PathProxy.h"
#include "dragon/RoadCheck.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameTypes.h"

namespace {
bool Finite(const dg::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    dgfuzz::Init();
    RegisterGameTypes();
    return true;
  }();
  (void)registered;
  const std::optional<nlohmann::json> parsed = dgfuzz::Json(data, size);
  if (!parsed) return 0;
  const nlohmann::json& doc = *parsed;
  auto road = dg::Prefab::FromJson(doc, "fuzz");
  if (!road) return 0;
  dg::GameObject* copy = road->Instantiate();
  if (RoadCheck::Problem(*copy, "fuzz")) {
    dg::GameObject::Destroy(copy);
    dg::Engine::Current().Step(1.0f / 60);
    return 0;
  }
  // An accepted road is played: its paths must answer real points from end to end.
  dg::Transform* dragons = copy->transform()->Find("Dragon");
  if (!dragons) __builtin_trap();
  for (dg::Transform* dragon : dragons->children()) {
    dg::Transform* spline = dragon->Find("Spline");
    if (!spline) __builtin_trap();
    auto* path = spline->gameObject()->GetComponent<PathProxy>();
    if (!path) path = spline->gameObject()->AddComponent<PathProxy>();
    path->Init();
    if (!std::isfinite(path->totalLength) || path->totalLength <= 0) __builtin_trap();
    for (float f : {-1.0f, 0.0f, 0.37f, 1.0f, 2.0f})
      if (!Finite(path->GetPointWithDis(f * path->totalLength).pos)) __builtin_trap();
  }
  dg::GameObject::Destroy(copy);
  dg::Engine::Current().Step(1.0f / 60);
  return 0;
}

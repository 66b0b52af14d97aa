// Object templates: any document is read as a template or refused with an error, and a template
// that is read builds its copy and tears it down again.
#include <nlohmann/json.hpp>
#include <optional>

#include "FuzzSupport.h"
#include "engine/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    dgfuzz::Init();
    dg::RegisterEngineComponents();
    return true;
  }();
  (void)registered;
  const std::optional<nlohmann::json> parsed = dgfuzz::Json(data, size);
  if (!parsed) return 0;
  const nlohmann::json& doc = *parsed;
  auto prefab = dg::Prefab::FromJson(doc, "fuzz");
  if (!prefab) return 0;
  dg::GameObject* copy = prefab->Instantiate();
  dg::Engine::Current().Step(1.0f / 60);
  dg::GameObject::Destroy(copy);
  dg::Engine::Current().Step(1.0f / 60);
  return 0;
}

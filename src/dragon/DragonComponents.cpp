// Registers the chains' components, leaving alone any type already registered.
#include "dragon/DragonComponents.h"

#include "dragon/AreaTriggerProxy.h"
#include "dragon/HimeProxy.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "engine/EngineComponents.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
// Adds the component types to the registry by their kTypeName, the engine's own first and then the
// drawing and chain types, each only if its name is not there yet.
template <class T>
void RegisterIfMissing() {
  if (!dg::ComponentRegistry::Has(T::kTypeName)) dg::ComponentRegistry::Register<T>();
}
}  // namespace

void RegisterDragonComponents() {
  // Runs before the checks below, so a type it has registered is found there and skipped.
  dg::RegisterEngineComponents();
  RegisterIfMissing<dg::MeshRenderer>();
  RegisterIfMissing<dg::SpriteRenderer>();
  RegisterIfMissing<dg::TextMesh>();
  RegisterIfMissing<PathProxy>();
  RegisterIfMissing<HimeProxy>();
  RegisterIfMissing<AreaTriggerProxy>();
  RegisterIfMissing<ZumaBallCtrl>();
}

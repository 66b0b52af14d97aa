// Registration of the platform's component types.
#include "engine/platform/PlatformComponents.h"

#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineMarker.h"

namespace dg {

// Fills the component registry's name table with six types, each under its own kTypeName and with
// a factory that default-constructs it. Running it again replaces the entries with equal ones, so
// the table stays the same.
void RegisterPlatformComponents() {
  ComponentRegistry::Register<BoxCollider>();
  ComponentRegistry::Register<SplineCurve>();
  ComponentRegistry::Register<SplineMarker>();
  ComponentRegistry::Register<Animator>();
  ComponentRegistry::Register<AnimEventProxy>();
  ComponentRegistry::Register<ParticleEffect>();
}

}  // namespace dg

// The one list of the engine's component types, registered by name.
#include "engine/EngineComponents.h"

#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineMarker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace dg {

// Makes one templated Register call per component type and keeps no state of its own. A type
// reaches the registry from here only through its own line, which also needs the type's header
// included above. A new engine component therefore takes two edits in this file, and a type left
// out is not registered by this function.
void RegisterEngineComponents() {
  // The plain Transform is not listed: its pose is part of every object record.
  ComponentRegistry::Register<RectTransform>();
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<CanvasGroup>();
  ComponentRegistry::Register<Image>();
  ComponentRegistry::Register<Text>();
  ComponentRegistry::Register<Button>();
  ComponentRegistry::Register<ScrollRect>();
  ComponentRegistry::Register<RectMask2D>();
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<MeshRenderer>();
  ComponentRegistry::Register<SpriteRenderer>();
  ComponentRegistry::Register<TextMesh>();
  ComponentRegistry::Register<ClickEventProxy>();
  ComponentRegistry::Register<AudioSource>();
  ComponentRegistry::Register<BoxCollider>();
  ComponentRegistry::Register<SplineCurve>();
  ComponentRegistry::Register<SplineMarker>();
  // Animator and AnimEventProxy are registered separately because an object may carry either
  // alone; they find each other by type at run time. AnimatorSystem has no line here: it is an
  // engine service, not a component.
  ComponentRegistry::Register<Animator>();
  ComponentRegistry::Register<AnimEventProxy>();
  ComponentRegistry::Register<ParticleEffect>();
}

}  // namespace dg

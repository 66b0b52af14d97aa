/*
 * Fills the ComponentRegistry with the engine's interface, drawing and click-handling component
 * types in a single call. Each type is passed as a template argument, which is why the full header
 * of every one is included here. It keeps no state of its own; the registry holds the result.
 */
#include "engine/ui/UiComponents.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace dg {

// A prefab that names one of these types depends on this call having run before it is loaded.
void RegisterUiComponents() {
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
}

}  // namespace dg

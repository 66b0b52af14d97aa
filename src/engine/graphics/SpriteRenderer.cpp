#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/ui/JsonRead.h"

namespace dg {

void SpriteRenderer::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void SpriteRenderer::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void SpriteRenderer::ReadProperties(const nlohmann::json& j) {
  JsonRead::Read(j, "texture", texturePath);
  JsonRead::Read(j, "color", color);
  JsonRead::Read(j, "size", size);
  JsonRead::Read(j, "sortingOrder", sortingOrder);
}

}  // namespace dg

// Registering sprite renderers for drawing, and reading their sprite, colour and size.
#include "engine/graphics/SpriteRenderer.h"

#include "engine/assets/SpriteRef.h"
#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/io/JsonValues.h"

namespace dg {

// Lists the sprite renderer in the render world while it is enabled, and reads its look from a
// template.
void SpriteRenderer::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void SpriteRenderer::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void SpriteRenderer::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("sprite"); it != j.end()) {
    sprite = SpriteRef::Resolve(it->get<std::string>());
    // Set only when the key is present, so a sprite that was never named stays plain colour
    // instead of showing the placeholder.
    spriteMissing = !sprite;
  }
  JsonValues::Read(j, "color", color);
  JsonValues::Read(j, "size", size);
  JsonValues::Read(j, "sortingOrder", sortingOrder);
}

}  // namespace dg

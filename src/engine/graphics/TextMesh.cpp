// Registering world texts for drawing, and reading their text, colour and size.
#include "engine/graphics/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/io/JsonValues.h"

namespace dg {

void TextMesh::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void TextMesh::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void TextMesh::ReadProperties(const nlohmann::json& j) {
  if (j.contains("text")) SetText(j["text"].get<std::string>());
  JsonValues::Read(j, "color", color);
  JsonValues::Read(j, "characterSize", characterSize);
  JsonValues::Read(j, "sortingOrder", sortingOrder);
}

}  // namespace dg

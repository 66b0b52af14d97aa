#include "engine/graphics/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/ui/JsonRead.h"

namespace dg {

void TextMesh::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void TextMesh::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void TextMesh::ReadProperties(const nlohmann::json& j) {
  if (j.contains("text")) SetText(j["text"].get<std::string>());
  JsonRead::Read(j, "color", color);
  JsonRead::Read(j, "characterSize", characterSize);
  JsonRead::Read(j, "sortingOrder", sortingOrder);
}

}  // namespace dg

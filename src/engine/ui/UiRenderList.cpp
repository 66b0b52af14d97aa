// Rebuilding the UI's draw records from the draw list each frame.
#include "engine/ui/UiRenderList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace dg {

UiRenderList::UiRenderList(Engine& engine) : engine_(engine), textures_(engine.Service<TextureTable>()) {
  records_.reserve(256);
}

void UiRenderList::Build() {
  auto& ui = engine_.Service<UiSystem>();
  ui.Refresh();
  records_.clear();
  for (const UiDrawItem& item : ui.drawList()) item.graphic->AppendRecords(item, *this);
}

}  // namespace dg

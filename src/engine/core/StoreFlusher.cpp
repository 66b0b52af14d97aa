#include "engine/core/StoreFlusher.h"

namespace dg {

StoreFlusher::StoreFlusher(Engine& engine) : engine_(engine) { engine_.AddFrameSystem(FramePhase::Late, this); }

StoreFlusher::~StoreFlusher() { engine_.RemoveFrameSystem(this); }

void StoreFlusher::OnFrame(FramePhase) {
  if (engine_.store().dirty()) engine_.store().Flush();
}

}  // namespace dg

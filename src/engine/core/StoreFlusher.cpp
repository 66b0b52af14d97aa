// The end-of-frame store flush.
#include "engine/core/StoreFlusher.h"

namespace dg {

StoreFlusher::StoreFlusher(Engine& engine) : engine_(engine) { engine_.AddFrameSystem(FramePhase::Late, this); }

StoreFlusher::~StoreFlusher() { engine_.RemoveFrameSystem(this); }

void StoreFlusher::OnFrame(FramePhase) {
  Store& store = engine_.store();
  // A read-only store keeps its changes in memory; that was said when it was opened.
  if (!store.dirty() || (store.backend() && !store.backend()->writable())) return;
  const double now = engine_.clock().unscaledTime();
  if (now < retryAt_) return;
  retryAt_ = store.Flush(false) ? 0 : now + kRetryAfterSeconds;
}

}  // namespace dg

// Harness set-up shared by every fuzz target.
#include "FuzzSupport.h"

#include <cstdlib>

#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace dgfuzz {

void Init() {
  static bool done = false;
  if (done) return;
  done = true;
  dg::Log::SetStderrMuted(!std::getenv("DG_LOG_VERBOSE"));
  const char* assets = std::getenv("DG_FUZZ_ASSETS");
  dg::AssetDb::SetRoot(assets ? assets : DG_SOURCE_ASSETS);
  dg::Engine::Reset();
}

}  // namespace dgfuzz

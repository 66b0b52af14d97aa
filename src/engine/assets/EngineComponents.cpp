#include "engine/assets/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace dg {

void RegisterEngineComponents() {
  // The plain Transform is not listed: its pose is part of every object record.
  ComponentRegistry::Register<AudioSource>();
}

}  // namespace dg

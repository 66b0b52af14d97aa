// Registers the engine's own component types with the ComponentRegistry, so that prefabs can
// name them. Explicit on purpose: registrations in static initialisers of a static library
// are dropped by the linker. Other modules keep a registration function of their own.
#pragma once

namespace dg {

// Safe to call more than once.
void RegisterEngineComponents();

}  // namespace dg

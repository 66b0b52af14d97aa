// Registers every component type of the engine with the ComponentRegistry, so that prefabs
// can name them. It sits at the engine's top because it names types of every module; the
// modules themselves never register. Explicit on purpose: registrations in static
// initialisers of a static library are dropped by the linker. The game's RegisterGameTypes
// calls this one with its own types.
#pragma once

namespace dg {

// Safe to call more than once.
void RegisterEngineComponents();

}  // namespace dg

// Registers the UI, input and drawing component types with the ComponentRegistry, so that
// prefabs can name them.
#pragma once

namespace dg {

// Safe to call more than once.
void RegisterUiComponents();

}  // namespace dg

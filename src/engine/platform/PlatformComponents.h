// Registers the platform's component types (colliders, curves, markers, animators, event
// proxies, particle effects) with the component registry, so prefabs can name them.
#pragma once

namespace dg {

// Safe to call more than once.
void RegisterPlatformComponents();

}  // namespace dg

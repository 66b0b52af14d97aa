// Registers the chains' component types (and the drawing components their templates use), so
// that prefabs can name them.
#pragma once

// Safe to call more than once.
void RegisterDragonComponents();

// Every component type a template may name (the engine's and the game's) and the battle's
// physics layers, registered in one place before anything loads a template.
#pragma once

// Explicit rather than static initialisers, which the linker drops from static libraries.
// Safe to call more than once.
void RegisterGameTypes();

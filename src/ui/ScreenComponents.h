// Registers the game's screens with the component registry, so their templates can name them.
#pragma once

void RegisterScreenComponents();

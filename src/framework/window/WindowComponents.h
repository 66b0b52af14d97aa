// Registers the window framework's component types (window settings, the UI root and the
// framework's own windows) so that window templates can name them.
#pragma once

// Safe to call more than once.
void RegisterWindowComponents();

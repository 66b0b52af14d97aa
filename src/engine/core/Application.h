// Process-wide facts and requests the platform layer reads: version text, vsync, screen sleep.
#pragma once

#include <filesystem>
#include <string>

namespace dg::Application {

// The application's version text (also part of some stored keys).
const std::string& version();
void SetVersion(std::string version);

// The folder where the game keeps its data (store, logs of services).
const std::filesystem::path& dataPath();
void SetDataPath(std::filesystem::path path);

// Requests to the window backend; headless runs ignore them.
void SetVSyncCount(int count);
int vSyncCount();
void SetScreenNeverSleeps(bool neverSleeps);
bool screenNeverSleeps();
// The frame rate the windowed loop keeps to at most; 0 or less leaves the backend's default.
// Vsync still applies where it blocks.
void SetTargetFrameRate(int framesPerSecond);
int targetFrameRate();
// Whether the window should cover the screen; the window backend follows it every frame.
void SetFullscreen(bool on);
bool fullscreen();
// The display's refresh rate as the backend found it; 0 while unknown (headless).
void SetScreenRefreshRate(int hertz);
int screenRefreshRate();

}  // namespace dg::Application

// The files the game cannot start without, checked before anything is built from them: every
// window template carries its window, the battle's and the menu's scene templates and the level
// configuration read. An asset folder that has none of them is not the game's.
#pragma once

#include <optional>
#include <string>

namespace InstallCheck {

// Why the game cannot start on the current asset root, or nullopt; each damaged file is logged
// by name.
std::optional<std::string> Refusal();

}  // namespace InstallCheck

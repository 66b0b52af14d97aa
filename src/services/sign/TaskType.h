// Player tasks whose values are announced with TaskValueChange; the sign-in day is the one kept.
#pragma once

#include <cstdint>
#include <string_view>

enum class TaskType : int32_t { None = 0, SignInDay = 1 };

// The name, which is also the store key of the task's value ("SignInDay").
std::string_view EnumName(TaskType type);

// The event of a trigger volume: something entered or left it.
#pragma once

#include <cstdint>

enum class AreaTriggerType : int32_t { In = 0, Out = 1 };

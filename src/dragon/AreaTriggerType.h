// The two events of a trigger volume: something came in, or went out.
#pragma once

enum class AreaTriggerType { In = 0, Out = 1 };
